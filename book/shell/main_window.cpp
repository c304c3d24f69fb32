/*
 * Runs the frame that stands around one workspace at a time and switches menus and keys between
 * the two. Presenting the frame opens the workspace, whose signals come back here as status text
 * and as requests to sign out, exit or show help. m_workspace is the shared state: while it is set
 * the workspace's menus are in the bar, and once it is cleared the frame's own menus and pop-up
 * return. Setting or clearing it must be followed by showMenus.
 */
#include "book/shell/main_window.h"

#include "book/shell/about_and_help.h"
#include "book/workspaces/roles.h"
#include "platform/ui/application.h"

#include <QMenuBar>
#include <QMouseEvent>

namespace book {

FrmMain::FrmMain(Shop& shop)
    : FrameWindow("FrmMain", "图书管理系统", "FrmMainSBar", 1)
    , m_shop(shop)
{
    const auto notepad = [this] { openNotepad(*this); };
    const auto calculator = [this] { openCalculator(*this); };
    const auto goBack = [this] { openWorkspace(); };
    const auto signOut = [this] { logOff(); };
    const auto about = [this] { showAbout(); };
    const auto help = [this] { showHelp(); };
    const auto webHelp = [this] { openWebHelp(*this, m_shop, HelpPage::Manager); };

    m_ownMenus = {
        ui::makeMenu(*this, "frmMain_sys", "系统(&S)",
            {
                {"MfrmMainS_notepad", "记事本", notepad},
                {"FrmMnuS_jsq", "计算器", calculator},
                ui::separator("FrmMnu_lin"),
                {"FrmMainS_return", "返回工作环境   ", goBack, Qt::CTRL | Qt::Key_H},
                {"frmMainS_logOff", "注销(&Q)", signOut, Qt::CTRL | Qt::Key_Q},
                ui::separator("FMS_line"),
                {"FrmMainS_exit", "退出(&X)", [this] { exitSystem(); }},
            }),
        ui::makeMenu(*this, "frmMain_help", "系统帮助(&H)",
            {
                {"frmMainH_about", "关于图书管理系统...   ", about},
                {"FrmMainH_hlp", "帮助", help, Qt::Key_F1},
                ui::separator("FMH_line"),
                {"FMH_webHlp", "联机帮助", webHelp},
            }),
    };
    popMnu = ui::makeMenu(*this, "popMnu", "POPUPMNU",
        {
            {"POP_jsb", "记事本", notepad},
            {"POP_jsq", "计算器", calculator},
            ui::separator("POP_line"),
            {"pop_retuHome", "返回我的工作环境   ", goBack, Qt::Key_F12},
            {"pop_zhuXiao", "注销", signOut, Qt::CTRL | Qt::Key_Z},
            ui::separator("pop_lin2"),
            {"pop_about", "关于图书管理系统...", about, Qt::Key_F2},
            {"pop_hlp", "帮助(&H)", help},
            ui::separator("pop_iline"),
            {"pop_webHlp", "联机帮助", webHelp, Qt::Key_F3},
        });
    addActions(popMnu->actions()); // so that their keys work while the pop-up is closed

    area().setBackground(Qt::white);
    // Mouse events in the empty area go to its viewport, not to the frame, so eventFilter has to
    // watch that widget.
    area().viewport()->installEventFilter(this);
    showMenus();
}

void FrmMain::present()
{
    FrameWindow::present();
    openWorkspace();
}

void FrmMain::openWorkspace()
{
    if (m_workspace)
        return bringToFront(*m_workspace);

    std::unique_ptr<Workspace> workspace = makeWorkspace(m_shop);
    // Connected before load, so that a status text sent while loading already reaches the panel.
    connect(workspace.get(), &Workspace::statusChanged, this,
        [this](const QString& text) { status().setPanel(1, text); });
    connect(workspace.get(), &Workspace::logOffRequested, this, &FrmMain::logOff);
    // Closes without the question that logOff asks.
    connect(workspace.get(), &Workspace::signInRequested, this, &FrmMain::close);
    connect(workspace.get(), &Workspace::exitRequested, this, &FrmMain::exitSystem);
    connect(workspace.get(), &Workspace::aboutRequested, this, &FrmMain::showAbout);
    connect(workspace.get(), &Workspace::helpRequested, this, &FrmMain::showHelp);
    connect(workspace.get(), &Workspace::closed, this, [this] {
        // Cleared first, since showMenus would otherwise put the closed workspace's menus back.
        m_workspace.clear();
        showMenus();
    });
    // On failure the unique_ptr destroys the workspace, m_workspace stays null and the frame keeps
    // its own menus.
    if (!workspace->load())
        return;
    // Taken before the move below empties the unique_ptr.
    m_workspace = workspace.get();
    showMenus();
    addChild(std::move(workspace), AlwaysMaximised);
}

void FrmMain::changeEvent(QEvent* event)
{
    FrameWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_workspace)
        m_workspace->layOut();
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == area().viewport() && !m_workspace) {
        if (const auto& mouse = *static_cast<QMouseEvent*>(event); mouse.button() == Qt::RightButton)
            popMnu->popup(mouse.globalPosition().toPoint());
    }
    return FrameWindow::eventFilter(watched, event);
}

// A workspace's menus and keys take the place of the frame's own.
void FrmMain::showMenus()
{
    // addMenu takes no ownership, so clearing the bar drops the entries but keeps the menus for
    // the next swap.
    menuBar()->clear();
    for (QMenu* menu : m_workspace ? m_workspace->menus() : m_ownMenus)
        menuBar()->addMenu(menu);
    // The pop-up's actions also belong to the frame, so their keys, such as F12 or Ctrl+Z, would
    // still fire over a workspace unless disabled.
    for (QAction* item : popMnu->actions())
        item->setEnabled(!m_workspace);
}

void FrmMain::logOff()
{
    if (ui::showMessage(this, {"你确定要注销吗？", "注销当前用户", ui::Icon::Question}, ui::Buttons::OkCancel))
        close();
}

void FrmMain::exitSystem()
{
    // Ends the program instead of closing, since closing the frame leads back to the sign-in.
    if (ui::showMessage(this, {"你确定要退出吗？", "退出系统", ui::Icon::Question}, ui::Buttons::OkCancel))
        ui::endProgram();
}

void FrmMain::showAbout()
{
    ui::openDialog<frmAbout>(*this);
}

void FrmMain::showHelp()
{
    ui::openDialog<FrmHelp>(*this);
}

} // namespace book
