/*
 * Follows the library program from the splash through the sign-in to its exit, and checks which
 * commands a manager's right opens and how managers are registered, edited and deleted. Steps
 * taken in the windows are compared with the table 管理员, and sql calls between them act as another
 * program on the same database. Later steps often rest on earlier ones, such as a password set in
 * one window and used at the next sign-in, so the order within a test matters.
 */
#include "platform/db/passwords.h"
#include "tests/support/fixtures.h"

#include <QClipboard>
#include <QThread>

namespace test {
namespace {

// Leaves starting and signing in to each test, since two of them look at the program before
// anybody has signed in.
class LibraryShellTest : public LibraryTest {
protected:
    // Changes the manager while the program keeps running; the question about leaving has to be
    // dealt with before the sign-in can be filled in.
    void signInAgain(const QString& id, const QString& password)
    {
        user.press("Alt+R");
        user.seesPlain("确认要退出本系统吗?");
        signIn(id, password);
    }

    // Sends the form but leaves the resulting message unread, so that a caller can expect either
    // success or a refusal. For "r" the name is 名r and the password pw, typed twice.
    void registerManager(const QString& id, const QString& right)
    {
        user.choose("mnu_manager_reg");
        user.type(id + "\t名" + id + "\tpw\tpw");
        user.click(right);
        user.press("Alt+O");
    }
};

TEST_F(LibraryShellTest, TheSplashGivesWayToTheSignInWhichMindsTheIdsCase)
{
    start();
    EXPECT_EQ(user.window(), "frmstartup");
    // Waits for the splash to give way, at most 200 times 50 ms, or 10 seconds, so that a sign-in
    // window that does not come fails the test instead of hanging it.
    for (int tries = 0; tries < 200 && user.window() != "frmLogin"; ++tries)
        QThread::msleep(50);
    user.press("Return");
    user.seesPlain("请输入管理员ID");
    user.type("ADMIN\tADMIN\n");
    user.sees("无效的管理员ID密码，请重试!", "登录", Icon::Critical);
    // Only the ID is typed again, and that is enough: the capitals in the ID were what failed, not
    // the password.
    user.type("admin\n");
    EXPECT_EQ(user.text("StatusBar1(2)"), "当前管理员:管理员");
}

TEST_F(LibraryShellTest, WithoutItsDatabaseItSaysSoAndOpensNothing)
{
    QFile::remove(pavrel::Library::databasePath(folder.path()));
    start();
    user.seesPart("找不到数据库文件", "Pavrel", Icon::Critical);
    EXPECT_EQ(user.window(), "");
}

TEST_F(LibraryShellTest, TheCloseBoxAsksButTheExitCommandDoesNot)
{
    signIn();
    user.closeWindow();
    user.declines("确认要退出本系统吗?", "Pavrel", Icon::NoIcon);
    user.choose("mnu_about");
    EXPECT_EQ(user.text("Lblver"), "Ver:1.0");
    user.closeWindow();

    // A query window's own 退出(&E) has the same key as the menu's, and wins every time.
    for (const char* query : {"usersearch", "booksearch", "usersearch"}) {
        user.choose(query);
        user.press("Alt+E");
        EXPECT_FALSE(user.isVisible("MSHFlexGrid1"));
        EXPECT_EQ(user.text("StatusBar1(3)"), "");
    }
    EXPECT_FALSE(programHasEnded());
    // The key that closed each query window now finds none open, reaches the menu and ends the
    // program without a question.
    user.press("Alt+E");
    EXPECT_TRUE(programHasEnded());
}

TEST_F(LibraryShellTest, AManagerReachesOnlyWhatTheirRightGives)
{
    signIn();
    // The sign-in minds the case of an ID, but registration does not: Admin counts as taken
    // because admin exists.
    registerManager("Admin", "Chk_Muser");
    user.seesPlain("该管理员ID已存在，请重新输入");
    user.press("Alt+E");
    for (const auto& [id, right] : {std::pair{"r", "Chk_Muser"}, {"b", "Chk_Mbook"}}) {
        registerManager(id, right);
        user.seesPlain("添加成功");
    }

    for (const auto& [id, closedMenu] : {std::pair{"r", "Alt+B"}, {"b", "Alt+U"}}) {
        // The password was registered as pw and is given here as PW, so signing in ignores the
        // case of a password.
        signInAgain(id, "PW");
        EXPECT_EQ(user.text("StatusBar1(2)"), QString("当前管理员:名") + id);
        for (const char* command :
            {"mnu_user_check", "mnu_user_modify", "mnu_user_search", "userregedit", "usersearch"})
            EXPECT_EQ(user.canChoose(command), *id == 'r') << command;
        for (const char* command :
            {"mnu_book_modify", "mnu_book_borrow", "bookregedit", "booksearch", "bookborrow"})
            EXPECT_EQ(user.canChoose(command), *id == 'b') << command;
        EXPECT_FALSE(user.canChoose("mnu_manager_reg") || user.canChoose("mnu_manager_edit"));
        // Tries the menu the manager has no right to by its key. Return would choose a command if
        // the menu had opened, so the main window must still be in front.
        user.press(closedMenu);
        user.press("Return");
        EXPECT_EQ(user.window(), "MDIMain");
    }
}

TEST_F(LibraryShellTest, AQueryWindowStartsInItsFirstBoxEachTime)
{
    signIn();
    for (int round = 0; round < 2; ++round)
        for (const auto& [query, firstBox] : {std::pair{"usersearch", "txt_user(0)"}, {"booksearch", "Combo1"}}) {
            user.choose(query);
            EXPECT_EQ(user.focus(), firstBox);
            // Moves the focus off the first box before the window is left. Without this the second
            // round would pass even if a window merely kept its old focus.
            user.press("Tab");
        }
}

TEST_F(LibraryShellTest, TheHighlightedManagerIsTheOneDeleted)
{
    // SQLite calls the first column of a VALUES list column1. Joined with the single row of admin
    // it yields two managers, alice and bob, who share admin's stored password.
    sql("INSERT INTO 管理员 SELECT column1, '名', MANAGER_PASS, 1, 1, '' FROM 管理员, (VALUES ('alice'), ('bob'))");
    signIn();
    user.choose("mnu_manager_edit");
    user.clickRow("MSHFlexGrid1", 1);
    // The click chose alice in row 1 and the drag ends on bob in row 2. The question must name
    // bob, the row highlighted last.
    user.dragOverRows("MSHFlexGrid1", 1, 2);
    user.press("Alt+D");
    user.declines("确定要删除bob吗?", "删除管理员", Icon::Critical);

    user.press("Alt+M");
    user.click("lbl_delphoto");
    user.press("Return");
    user.seesPlain("添加成功");
}

TEST_F(LibraryShellTest, AManagerThatAnotherCopyChangedOrDeletedIsNotWrittenOver)
{
    sql("INSERT INTO 管理员 SELECT column1, '名', MANAGER_PASS, 1, 1, '' FROM 管理员, (VALUES ('alice'), ('bob'))");
    signIn();
    user.choose("mnu_manager_edit");
    user.clickRow("MSHFlexGrid1", 1);
    user.press("Alt+M");
    user.fill("Txt_Mname", "爱丽丝");
    // Both sides change the same name. The other program's 艾丽 stays and replaces 爱丽丝 in the box.
    sql("UPDATE 管理员 SET MANAGER_NAME = '艾丽' WHERE MANAGER_ID = 'alice'");
    user.press("Alt+O");
    user.sees("该记录在显示之后已被其他程序修改，本次修改没有保存。\n现在显示的是它当前的内容，请核对后再修改。",
        "Pavrel", Icon::Critical);
    EXPECT_EQ(user.text("Txt_Mname"), "艾丽");
    user.press("Alt+E");

    user.clickRow("MSHFlexGrid1", 2);
    user.press("Alt+D");
    // Bob vanishes between the question and the answer, so the deletion finds no row, says so and
    // reads the list again.
    sql("DELETE FROM 管理员 WHERE MANAGER_ID = 'bob'");
    user.agrees("确定要删除bob吗?", "删除管理员", Icon::Critical);
    user.sees("数据库中找不到所需的记录，它可能已被删除。", "Pavrel", Icon::Critical);
    EXPECT_EQ(user.column("MSHFlexGrid1", "管理员名"), "管理员|艾丽");

    user.clickRow("MSHFlexGrid1", 1);
    user.press("Alt+D");
    // Only the photo path changes, which is enough to stop the deletion: the comparison is not
    // limited to the ID and the name.
    sql("UPDATE 管理员 SET MANAGER_PHOTO = 'x.bmp' WHERE MANAGER_ID = 'alice'");
    user.agrees("确定要删除alice吗?", "删除管理员", Icon::Critical);
    user.sees(
        "该记录在显示之后已被其他程序修改，因此没有删除。\n现在显示的是它当前的内容，请核对后再决定是否删除。",
        "Pavrel", Icon::Critical);
    EXPECT_EQ(user.column("MSHFlexGrid1", "相片位置"), "|x.bmp");
}

TEST_F(LibraryShellTest, AManagerIsDeletedOnlyAsTheListShowedItAndAGoneOneIsTold)
{
    sql("INSERT INTO 管理员 SELECT column1, '名', MANAGER_PASS, 1, 1, '' FROM 管理员, (VALUES ('alice'), ('bob'))");
    signIn();
    user.choose("mnu_manager_edit");
    // Here the change comes before the row is even clicked, so the comparison must be with what
    // the list showed, not with a copy read at the click.
    sql("UPDATE 管理员 SET MANAGER_NAME = '艾丽' WHERE MANAGER_ID = 'alice'");
    user.clickRow("MSHFlexGrid1", 1);
    user.press("Alt+D");
    user.agrees("确定要删除alice吗?", "删除管理员", Icon::Critical);
    user.sees(
        "该记录在显示之后已被其他程序修改，因此没有删除。\n现在显示的是它当前的内容，请核对后再决定是否删除。",
        "Pavrel", Icon::Critical);
    EXPECT_EQ(user.column("MSHFlexGrid1", "管理员名"), "管理员|艾丽|名");

    sql("DELETE FROM 管理员 WHERE MANAGER_ID = 'bob'");
    user.clickRow("MSHFlexGrid1", 2);
    // Editing a manager who is gone opens no window; the list stays in front and is read again.
    user.press("Alt+M");
    user.sees("数据库中找不到所需的记录，它可能已被删除。", "Pavrel", Icon::Critical);
    EXPECT_EQ(user.window(), "frmmanager_list");
    EXPECT_EQ(user.column("MSHFlexGrid1", "管理员ID"), "admin|alice");
}

TEST_F(LibraryShellTest, APasswordThatAnotherCopyChangedIsNotWrittenOver)
{
    signIn();
    registerManager("m1", "Chk_Muser");
    user.seesPlain("添加成功");
    user.choose("mnu_manager_edit");
    user.clickRow("MSHFlexGrid1", 1);
    user.press("Alt+M");
    const QString theirs = db::hashPassword("pb");
    // The other program sets its password after the edit window has loaded the record. The save
    // below must leave this hash in place.
    sql("UPDATE 管理员 SET MANAGER_PASS = ? WHERE MANAGER_ID = 'm1'", {theirs});
    user.type("\tpa\tpa\n");
    user.sees("该记录在显示之后已被其他程序修改，本次修改没有保存。\n现在显示的是它当前的内容，请核对后再修改。",
        "Pavrel", Icon::Critical);
    EXPECT_EQ(sql("SELECT MANAGER_PASS FROM 管理员 WHERE MANAGER_ID = 'm1'"), theirs);
    // The typed passwords are cleared after the refusal, so they cannot be sent again by a mere
    // Return.
    EXPECT_EQ(user.texts({"Txt_Mpass(0)", "Txt_Mpass(1)"}), "|");
}

TEST_F(LibraryShellTest, AManagerIdThatAnotherCopyRegisteredAtTheSameMomentIsRefused)
{
    signIn();
    user.choose("mnu_manager_reg");
    user.type("carol\t卡萝\tpw\tpw");
    sql("INSERT INTO 管理员 VALUES ('Carol', '别人', 'x', 0, 0, '')"); // by another copy, after the ID was checked
    user.press("Return");
    user.seesPlain("该管理员ID已存在，请重新输入");
    EXPECT_EQ(user.focus(), "Txt_Mid");
    // The search for carol returns Carol: the column compares without case, which is why the two
    // IDs clash.
    EXPECT_EQ(sql("SELECT MANAGER_ID, MANAGER_NAME FROM 管理员 WHERE MANAGER_ID = 'carol'"), "Carol|别人");
}

TEST_F(LibraryShellTest, AManagersPasswordIsOneThatTheyCanTypeAgain)
{
    signIn();
    user.choose("mnu_manager_reg");
    user.type("r\t名r\t");
    user.click("Txt_Mpass(0)");
    // The zero-width space is the third character after p and w, which is the position the message
    // gives.
    actOnGui([] { QGuiApplication::clipboard()->setText("pw\u200B"); });
    user.press("Ctrl+V");
    user.sees("这段文字的第3个字符（U+200B）是看不见的，这一栏不收它！", "Pavrel");
    // Both boxes get the same text, so a mismatch cannot be the reason for the refusal. The emoji
    // takes two UTF-16 units in a QString, yet it is counted as one character and named by its
    // full code point.
    for (const char* box : {"Txt_Mpass(0)", "Txt_Mpass(1)"})
        user.fill(box, "p😀w");
    user.press("Alt+O");
    user.seesPlain("第2个字符（U+1F600）是键盘打不出的，请删去它！");
    EXPECT_EQ(user.focus(), "Txt_Mpass(0)");
    EXPECT_EQ(sql("SELECT count(*) FROM 管理员 WHERE MANAGER_ID = 'r'"), "0");
}

TEST_F(LibraryShellTest, EditingAManagerKeepsAnUntouchedPassword)
{
    signIn();
    registerManager("r", "Chk_Muser");
    user.seesPlain("添加成功");
    const QString hash = sql("SELECT MANAGER_PASS FROM 管理员 WHERE MANAGER_ID = 'r'");
    user.choose("mnu_manager_edit");
    // The mask is the same for both managers, so it tells nothing about the length of a password.
    EXPECT_EQ(user.column("MSHFlexGrid1", "密码"), "******|******");

    user.clickRow("MSHFlexGrid1", 1);
    user.press("Alt+M");
    user.fill("Txt_Mname", "新名");
    choosePhoto("image_Mphoto", makePhoto("r.bmp"));
    user.press("Alt+O");
    user.seesPlain("添加成功");
    // The hash read before the edit must still be there: empty password boxes mean no change, not
    // an empty password.
    EXPECT_EQ(
        sql("SELECT * FROM 管理员 WHERE MANAGER_ID = 'r'"), "r|新名|" + hash + "|1|0|" + folder.filePath("r.bmp"));

    // The key lands on admin's row, where deleting is disabled. The password set next is therefore
    // admin's, as the sign-in at the end confirms.
    user.press("Down");
    EXPECT_FALSE(user.isEnabled("Cmd_Manager_Del"));
    user.press("Alt+M");
    user.type("\tnew\n");
    user.seesPlain("密码与复核密码不匹配，请重新输入");
    // The refusal leaves the first box filled and focused, so this Tab leads to the second box and
    // completes the pair.
    user.type("\tnew\n");
    user.seesPlain("添加成功");

    // With its photo file gone the row still brings up an error, but the manager can be deleted
    // all the same.
    QFile::remove(folder.filePath("r.bmp"));
    user.clickRow("MSHFlexGrid1", 1);
    user.sees("相片加载错误,请检查路径" + folder.filePath("r.bmp"), "Pavrel", Icon::Critical);
    user.press("Alt+D");
    user.agrees("确定要删除r吗?", "删除管理员", Icon::Critical);
    user.sees("删除成功", "Pavrel");
    EXPECT_EQ(user.column("MSHFlexGrid1", "管理员ID"), "admin");

    user.press("Alt+E");
    signInAgain("admin", "new");
    EXPECT_EQ(user.window(), "MDIMain");
}

} // namespace
} // namespace test
