/*
 * Builds the menus and the tool bar from the manager's rights and answers their commands. Forms
 * open as dialogs over the frame, while the reader and book lists live in its MDI area and write
 * to the message panel of the status bar. The rights are read once, in the constructor, so a later
 * change to them shows only in a new window. Closing the window and signing in again both ask
 * through confirmQuit first; signing in again then emits signInRequested and leaves the rest to
 * the receiver.
 */
#include "pavrel/shell/main_window.h"

#include "pavrel/books/book_query.h"
#include "pavrel/books/book_registration.h"
#include "pavrel/lending/lending_dialog.h"
#include "pavrel/managers/manager_list.h"
#include "pavrel/managers/manager_registration.h"
#include "pavrel/panels/messages.h"
#include "pavrel/readers/reader_query.h"
#include "pavrel/readers/reader_registration.h"
#include "pavrel/shell/about.h"
#include "platform/ui/application.h"
#include "platform/ui/commands.h"
#include "platform/ui/launcher.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

namespace pavrel {
namespace {

// Counted from 1, so MessagePanel is 3; the constructor also hands that value to FrameWindow, so a
// panel added after it changes that argument too.
enum StatusPanel { ProgramPanel = 1, ManagerPanel, MessagePanel };

} // namespace

MDIMain::MDIMain(Library& library, const Manager& manager)
    : FrameWindow("MDIMain", "岫云Pavrel", "StatusBar1", MessagePanel)
    , m_library(library)
{
    addCommands(manager);
    status().setPanel(ProgramPanel, "Pavrel");
    status().setPanel(ManagerPanel, "当前管理员:" + manager.name);
    connect(&area(), &QMdiArea::subWindowActivated, this, &MDIMain::showStatusOf);
}

MDIMain::~MDIMain()
{
    area().disconnect(this); // the frame's children go after this part of it, each activating the next
}

// It cannot be moved, so it stays maximised.
void MDIMain::changeEvent(QEvent* event)
{
    FrameWindow::changeEvent(event);
    // The zero timer puts the check off until the current event has been handled. With this as its
    // context, the call is dropped if the window is destroyed first.
    if (event->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, [this] {
            // Looked at afresh when the timer fires. Qt::WindowNoState is neither minimised,
            // maximised nor full screen, so a minimised window is left as it is.
            if (isVisible() && windowState() == Qt::WindowNoState)
                showMaximized();
        });
}

void MDIMain::closeEvent(QCloseEvent* event)
{
    if (confirmQuit())
        FrameWindow::closeEvent(event);
    else
        event->ignore();
}

void MDIMain::addCommands(const Manager& manager)
{
    // The reader, book and lending handlers serve both a menu entry and a tool button, so that the
    // two cannot drift apart.
    const auto registerReaders = [this] { ui::openDialog<frmuser_check>(*this, m_library); };
    const auto findReaders = [this] { showQuery<frmuser_search>(); };
    const auto registerBooks = [this] { ui::openDialog<frmbook_check>(*this, m_library); };
    const auto findBooks = [this] { showQuery<frmbook_search>(); };
    const auto lendBooks = [this] { openLending(); };
    const auto registerManager = [this] { ui::openDialog<Frmmanager_regedit>(*this, m_library); };
    const auto listManagers = [this] { ui::openDialog<frmmanager_list>(*this, m_library); };
    const auto addMenu = [this](const QString& name, const QString& caption, const ui::Commands& commands,
                             bool isEnabled = true) {
        // Enables or disables the menu's entry in the bar, and with it the way to everything
        // inside, whatever the single commands say.
        menuBar()->addMenu(ui::makeMenu(*this, name, caption, commands))->setEnabled(isEnabled);
    };
    // Told by the ID alone, unlike the reader and book rights, which are flags of the manager. The
    // manager menu opens for everyone, but its two commands are enabled only for this ID.
    const bool isAdministrator = manager.id == administratorId;

    addMenu("numfile", "文件(&F)",
        {
            {.name = "numfile(0)", .caption = "备份数据库", .isEnabled = false},
            {.name = "numfile(1)", .caption = "导出", .isEnabled = false},
            {.name = "numfile(2)", .caption = "打印设置", .isEnabled = false},
        });
    addMenu("mnu_manager", "管理员信息(&M)",
        {
            {"mnu_manager_reg", "管理员注册", registerManager, {}, isAdministrator},
            {"mnu_manager_edit", "管理员查询", listManagers, {}, isAdministrator},
        });
    addMenu("mnu_user_info", "读者信息(&U)",
        {
            {"mnu_user_check", "读者登记", registerReaders},
            {"mnu_user_modify", "读者修改", [this] { editReader(); }},
            {"mnu_user_search", "读者查询", findReaders},
        },
        manager.keepsReaders);
    addMenu("mnu_book_info", "图书信息(&B)",
        {
            {"mnu_book_check", "图书登记", registerBooks},
            {"mnu_book_modify", "图书修改", [this] { editBook(); }},
            {"mnu_book_search", "图书查询", findBooks},
            {"mnu_book_borrow", "图书借阅/归还", lendBooks},
        },
        manager.keepsBooks);
    addMenu("mnutools", "工具(&T)", {{"mnucalc", "计算器", [this] { startCalculator(); }}});
    const ui::Commands withoutItems{
        {"mnu_relogin", "重新登录(&R)", [this] { signInAgain(); }},
        {"mnu_about", "关于(&A)", [this] { ui::openDialog<Frmabout>(*this); }},
        {"mnuhelp", "帮助(&H)"},
        {"mnu_exit", "退出(&E)", [] { ui::endProgram(); }},
    };
    for (const ui::Command& command : withoutItems)
        menuBar()->addAction(ui::makeAction(*this, command));

    // Disabling a menu does not reach these buttons, so they test keepsReaders and keepsBooks
    // again. A rule changed for a menu has to be changed here as well.
    addToolBar(ui::makeToolBar(*this,
        {
            {"读者登记", "userregedit", {}, "person-add", registerReaders, manager.keepsReaders},
            {"读者一览", "usersearch", {}, "people", findReaders, manager.keepsReaders},
            {"图书登记", "bookregedit", {}, "book-add", registerBooks, manager.keepsBooks},
            {"图书一览", "booksearch", {}, "books", findBooks, manager.keepsBooks},
            {"借阅/归还", "bookborrow", {}, "lend", lendBooks, manager.keepsBooks},
        }));
}

template <class Query>
void MDIMain::showQuery()
{
    // Finds an open list by its type, so a second request for the reader list brings the first one
    // forward instead of adding another. The parent is the MDI subwindow around the list; where
    // that is hidden, the list counts as closed and a new one is made.
    if (auto* open = findChild<Query*>(); open && !open->parentWidget()->isHidden())
        return bringToFront(*open);
    auto query = std::make_unique<Query>(m_library);
    connect(query.get(), &Query::statusChanged, this, &MDIMain::showStatus);
    // When the last list closes, the area reports a null subwindow, which showStatusOf ignores, so
    // the panel has to be cleared here or it would keep the closed list's text.
    connect(query.get(), &Query::closed, this, [this] { showStatus({}); });
    addChild(std::move(query), OpensMaximised);
}

// The message panel tells of the list in front, not of one behind it.
void MDIMain::showStatusOf(QMdiSubWindow* holder)
{
    if (!holder)
        return; // the frame itself has gone to the back
    // Null for a child that is not a QueryWindow, and the panel is then emptied.
    const auto* query = qobject_cast<const QueryWindow*>(holder->widget());
    showStatus(query ? query->status() : QString());
}

void MDIMain::editReader()
{
    const QString id = ui::askId(this, "请输入读者编号", "读者信息修改");
    if (id.isEmpty())
        return;
    // An ID that is not found must end in the message: frmuser_check given an empty optional would
    // register a new reader instead of editing one.
    if (const auto reader = findReader(m_library.db, id))
        ui::openDialog<frmuser_check>(*this, m_library, reader);
    else
        ui::showMessage(this, plain("该读者不存在"));
}

void MDIMain::editBook()
{
    const QString id = ui::askId(this, "请输入图书编号", "图书信息修改");
    if (id.isEmpty())
        return;
    if (const auto book = findBook(m_library.db, id))
        ui::openDialog<frmbook_check>(*this, m_library, book);
    else
        ui::showMessage(this, plain("该图书不存在"));
}

void MDIMain::openLending()
{
    auto lending = std::make_unique<frmbook_borrow>(m_library);
    // Connected before the std::move below, which leaves lending null.
    connect(lending.get(), &frmbook_borrow::readerFound, this, [this] { showStatus({}); });
    ui::runDialogs(*this, std::move(lending));
    showStatus({});
}

void MDIMain::startCalculator()
{
    if (!ui::startCalculator())
        ui::showMessage(this, critical("无法打开计算器！"));
}

void MDIMain::signInAgain()
{
    // The emit stays the last step, because Shell answers it by replacing this very window.
    if (confirmQuit())
        emit signInRequested();
}

bool MDIMain::confirmQuit()
{
    return ui::showMessage(this, plain("确认要退出本系统吗?"), ui::Buttons::OkCancel);
}

void MDIMain::showStatus(const QString& text)
{
    status().setPanel(MessagePanel, text);
}

} // namespace pavrel
