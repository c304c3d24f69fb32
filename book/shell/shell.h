#pragma once

#include "book/data/shop.h"
#include "platform/ui/top_window.h"

namespace book {

/// The run of the program: the sign-in, then the frame, then the sign-in again.
class Shell {
public:
    /// Shows the sign-in.
    explicit Shell(Shop& shop);
    Q_DISABLE_COPY_MOVE(Shell)

private:
    void showSignIn();
    void showFrame();

    Shop& m_shop;
    ui::TopWindow m_window;
};

} // namespace book
