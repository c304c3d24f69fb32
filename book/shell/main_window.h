#pragma once

#include "book/data/shop.h"
#include "platform/ui/frame_window.h"

namespace book {

class Workspace;

/// The frame around a signed-in user's workspace. Closing it signs the user out.
class FrmMain : public ui::FrameWindow {
    Q_OBJECT

public:
    explicit FrmMain(Shop& shop);

    /// Shows the frame with the user's workspace.
    void present() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openWorkspace();
    void showMenus();
    void logOff();
    void exitSystem();
    void showAbout();
    void showHelp();

    Shop& m_shop;
    QPointer<Workspace> m_workspace;
    QList<QMenu*> m_ownMenus;
    QMenu* popMnu = nullptr;
};

} // namespace book
