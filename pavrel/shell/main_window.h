#pragma once

#include "pavrel/data/library.h"
#include "pavrel/data/managers.h"
#include "platform/ui/frame_window.h"

namespace pavrel {

/// The main window. Its menus and buttons follow the rights that the manager had at the sign-in.
class MDIMain : public ui::FrameWindow {
    Q_OBJECT

public:
    MDIMain(Library& library, const Manager& manager);
    ~MDIMain() override;

signals:
    void signInRequested();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addCommands(const Manager& manager);

    template <class Query>
    void showQuery();
    void editReader();
    void editBook();
    void openLending();
    void startCalculator();
    void signInAgain();
    bool confirmQuit();
    void showStatus(const QString& text);
    void showStatusOf(QMdiSubWindow* holder);

    Library& m_library;
};

} // namespace pavrel
