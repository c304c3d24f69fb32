#pragma once

#include "pavrel/data/library.h"
#include "pavrel/data/managers.h"
#include "platform/ui/top_window.h"

namespace pavrel {

/// The run of the program: the splash, the sign-in, the main window, and the sign-in again on request.
class Shell {
public:
    explicit Shell(Library& library);
    Q_DISABLE_COPY_MOVE(Shell)

    /// Shows the splash. False, after a message, if the database cannot be opened.
    bool Main();

private:
    void showSignIn();
    void showMainWindow(const Manager& manager);

    Library& m_library;
    ui::TopWindow m_window;
};

} // namespace pavrel
