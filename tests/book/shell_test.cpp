/*
 * Works the shop program through keys, clicks and menu commands, from the sign-in window to the
 * end of the program, and compares the windows, messages and status text that result. Several
 * tests first change the database or its file through `sql` or a rename, so that the step after it
 * meets the case wanted. Where a test needs a widget, the cursor or the event loop itself, it goes
 * through `callOnGui`, `actOnGui` or `readOnGui`.
 */
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QThread>

namespace test {
namespace {

using ShellTest = ShopTest;

// Polls for at most 500 × 20 ms, about 10 seconds, because another process writes the file in its
// own time. A missing file has size 0 and is waited for like an empty one; one that never comes
// yields an empty array, so the caller's comparison fails rather than hangs.
QByteArray awaitContent(const QString& path)
{
    for (int tries = 0; tries < 500 && QFileInfo(path).size() == 0; ++tries)
        QThread::msleep(20);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

TEST_F(ShellTest, SignInRefusesInOrderAndThenLetsIn)
{
    start();
    user.type("\n\n\n");
    user.sees("请输入你的帐号！", "系统登陆");
    user.type("ADMIN\n\n\n");
    user.sees("请输入你的密码！", "系统登陆");
    // The quotes have to be compared as characters of the password. Pasted into an SQL condition
    // they would make it true and let the user in.
    user.type("' OR ''='\n\n");
    user.sees("用户名或密码错误！请重新输入！", "登陆失败");
    user.type("Admin\n\n"); // replaces the selected password
    EXPECT_TRUE(user.isVisible("FrmAdminMain"));
    EXPECT_EQ(user.text("FrmMainSBar(1)"), "就绪");
}

TEST_F(ShellTest, TheHourglassLastsUntilTheFrameIsUpButCoversNoMessage)
{
    // Installed on the application object, the filter sees each widget's Show event and notes the
    // class if the wait cursor is set at that moment. It returns false so that the events go on to
    // their receivers.
    struct Watcher : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            const QCursor* cursor = QApplication::overrideCursor();
            if (event->type() == QEvent::Show && cursor && cursor->shape() == Qt::WaitCursor)
                shownUnderHourglass.append(watched->metaObject()->className());
            return false;
        }
        QStringList shownUnderHourglass;
    };
    const Watcher* watcher = readOnGui([] {
        auto* made = new Watcher;
        qApp->installEventFilter(made);
        return made;
    });
    // Without this view the opening of the workspace fails, which brings up a message while the
    // hourglass would still be due.
    sql("DROP VIEW 读者查询");
    signIn("admin");
    user.seesPart("no such table", "数据库错误");
    callOnGui([watcher] {
        EXPECT_TRUE(watcher->shownUnderHourglass.contains("book::FrmMain"));
        EXPECT_FALSE(watcher->shownUnderHourglass.contains("QMessageBox"));
        EXPECT_FALSE(QApplication::overrideCursor());
        delete watcher;
    });
}

TEST_F(ShellTest, EachRoleTextOpensItsWorkspace)
{
    // The role text ends in a space, so it is not the member's "会员" and must lead to the guest
    // workspace. The password is copied from admin, so that `signIn` works with the id alone.
    sql("INSERT INTO Admin SELECT 'odd', 用户密码, '会员 ', '' FROM Admin WHERE 用户ID = 'admin'");
    for (const auto& [id, workspace] : {std::pair{"keeper", "FrmCangGuanMain"}, {"seller", "FrmBookSellerMain"},
             {"m1", "FrmMemberMain"}, {"odd", "FrmGuestMain"}}) {
        signIn(id);
        EXPECT_TRUE(user.isVisible(workspace)) << id;
        logOff();
        EXPECT_EQ(user.texts({"TxtUserName", "TxtPasswd"}), "|");
    }
    EXPECT_FALSE(programHasEnded());
    user.press("Esc");
    EXPECT_TRUE(programHasEnded());
}

TEST_F(ShellTest, KeysTypedAfterTheLogOffQuestionReachTheSignInWhole)
{
    // A lost "1" would sign in the manager.
    sql("INSERT INTO Admin SELECT '1001', 用户密码, 用户身份, '' FROM Admin WHERE 用户ID = 'seller'");
    sql("INSERT INTO Admin SELECT '001', 用户密码, 用户身份, '' FROM Admin WHERE 用户ID = 'admin'");
    signIn("seller");
    user.press("Ctrl+Q");
    // The first Return answers the log-off question; all the other keys are meant for the sign-in
    // window that comes after it.
    user.typeAlong({"Return", "1", "0", "0", "1", "Return", "a", "d", "m", "i", "n", "Return", "Return"});
    ASSERT_EQ(user.window(), "FrmMain");
    EXPECT_TRUE(user.isVisible("FrmBookSellerMain"));
}

TEST_F(ShellTest, AMissingDatabaseIsReportedAndNotCreated)
{
    const QString path = book::Shop::databasePath(folder.path());
    ASSERT_TRUE(QFile::rename(path, path + ".away"));
    signIn("admin");
    user.seesPart("找不到数据库文件", "登陆错误");
    // `QFile::rename` refuses to replace an existing file, so this also fails if the sign-in has
    // created a new database at the old path.
    ASSERT_TRUE(QFile::rename(path + ".away", path));
    user.press("Alt+L");
    EXPECT_EQ(user.window(), "FrmMain");
}

TEST_F(ShellTest, LogOffAndExitAskButTheCloseBoxDoesNot)
{
    signIn("admin");
    user.choose("logoff");
    user.declines("你确定要注销吗？", "注销当前用户");
    user.choose("MAdminS_exit");
    user.declines("你确定要退出吗？", "退出系统");
    user.closeWindow();
    EXPECT_EQ(user.window(), "FrmLogIn");

    signIn("admin");
    EXPECT_FALSE(programHasEnded());
    user.choose("MAdminS_exit");
    user.agrees("你确定要退出吗？", "退出系统");
    EXPECT_TRUE(programHasEnded());
}

TEST_F(ShellTest, TheFramesOwnCommandsWorkOnlyWhileItIsEmpty)
{
    signIn("admin");
    user.press("F2");
    EXPECT_EQ(user.window(), "FrmMain");
    EXPECT_FALSE(user.canChoose("FrmMainS_return"));

    const std::vector<std::function<void()>> waysBack{
        [this] { user.press("Ctrl+H"); },
        [this] { user.press("F12"); },
        [this] {
            user.click("FrmMain", Qt::RightButton);
            user.choose("pop_retuHome");
        },
    };
    // Each round first changes the status text to 书店简介 and closes the workspace, so that the
    // return to 就绪 can only come from the way back under test.
    for (const auto& goBack : waysBack) {
        user.choose("BookShop");
        user.closeWindow("FrmAdminMain");
        EXPECT_FALSE(user.canChoose("MAdminS_exit"));
        EXPECT_EQ(user.text("FrmMainSBar(1)"), "书店简介");
        goBack();
        EXPECT_TRUE(user.isVisible("DataGrid1"));
        EXPECT_EQ(user.text("FrmMainSBar(1)"), "就绪");
    }
}

TEST_F(ShellTest, ARestoredWorkspaceIsMaximisedAgain)
{
    signIn("admin");
    actOnGui([] { User::find("FrmAdminMain").parentWidget()->showNormal(); });
    EXPECT_TRUE(readOnGui([] { return User::find("FrmAdminMain").parentWidget()->isMaximized(); }));
}

TEST_F(ShellTest, AboutAndHelpTakeTurnsWithoutDeepeningTheStack)
{
    // `loopLevel` counts nested event loops. If each window were run from inside the other, the
    // ten switches below would leave the depth ten higher than `first`, and one Esc would not lead
    // back to the sign-in.
    const auto depth = [] { return readOnGui([] { return QThread::currentThread()->loopLevel(); }); };
    start();
    user.press("Alt+H");
    const int first = depth();
    for (int turn = 0; turn < 5; ++turn) {
        user.press("Alt+A");
        EXPECT_EQ(user.window(), "frmAbout");
        user.press("Alt+H");
        EXPECT_EQ(user.window(), "FrmHelp");
    }
    EXPECT_EQ(depth(), first);
    user.press("Esc");
    EXPECT_EQ(user.window(), "FrmLogIn");
}

TEST_F(ShellTest, DesktopToolsStartOrSayThatTheyCannot)
{
    signIn("admin");
    removeAllTools();
    for (const auto& [command, message] : {std::pair{"MAdminS_notepad", "无法打开记事本！"},
             {"MAdminS_jsq", "无法打开计算器！"}, {"MAdminH_webHlp", "无法打开IE浏览器！"}}) {
        user.choose(command);
        user.sees(message, "打开程序出错");
    }
    const QString arguments = installTool("xdg-open");
    user.choose("MAdminH_webHlp");
    EXPECT_EQ(awaitContent(arguments), "file://" + folder.filePath("help/manager.html"));
}

} // namespace
} // namespace test
