/*
 * Drives the shop's account dialogs as a user would, by keys, clicks and typed text, and checks
 * the message shown, the texts left in the boxes and the rows stored. Statements run through sql()
 * play the part of another program on the same database: they change a row or hold a lock after a
 * dialog has loaded its record and before it writes. A write that must not happen is checked by
 * comparing everything() before and after. The order of steps matters within a test, because
 * typing lands in the box where the previous step or refusal left the focus.
 */
#include "book/data/accounts.h"
#include "book/data/people.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

#include <sys/resource.h>

namespace test {
namespace {

// Adds the steps that the registration, password and profile dialogs have in common: type,
// confirm, and acknowledge a changed password.
class AccountsTest : public ShopTest {
protected:
    // Types into the box that has the focus, where "\t" moves on to the next box, and confirms
    // with Alt+D. After a refusal a short text such as "南街" is enough, provided the dialog has put
    // the focus in the box at fault.
    void submit(const QString& typed)
    {
        user.type(typed);
        user.press("Alt+D");
    }

    void seesPasswordChanged() { user.seesInfo("用户密码修改成功！请牢记！", "更改密码"); }
};

// The password dialog and the profile dialog both show this text when the stored row no longer
// matches what they displayed. It is compared as a whole, line break included.
const QString changedMeanwhile =
    "该记录在显示之后已被其他程序修改，本次修改没有保存。\n现在显示的是它当前的内容，请核对后再修改。";

TEST_F(AccountsTest, TheManagerCreatesStaffWhoThenSignIn)
{
    signIn("admin");
    user.choose("MAdminM_newUser");
    // Works while a message is up: the active window is then the message box, and its parent is
    // the dialog that owns CmdRegMe. Without a message the parent would be another window and the
    // lookup could return null.
    const auto createIsEnabled = [] {
        return readOnGui([] {
            return QApplication::activeWindow()->parentWidget()->findChild<QWidget*>("CmdRegMe")->isEnabled();
        });
    };
    // "m1" is already a member's card, stored as M1. The clash is told last, after the role and
    // the address have been supplied, so the same typed ID serves three refusals.
    submit("m1\t新人");
    EXPECT_TRUE(createIsEnabled());
    user.sees("请选择员工的身份！", "创建员工帐号");
    user.press("Down", 2);
    user.press("Alt+D");
    user.sees("请填写员工的地址！", "创建员工帐号");
    // The defaults are filled in as the check moves along. It stopped at the address, so
    // TxtUDanWei already holds 无 while TxtUMail is still empty.
    EXPECT_EQ(user.texts({"TxtUDanWei", "TxtUMail"}), "无|");
    submit("南街");
    user.sees("这个员工帐号已经被注册！请另选一个！", "创建员工帐号");

    // With the Admin insert failing, the staff table must still count its three fixture rows; a
    // fourth would be a staff record without an account.
    refuse("INSERT ON Admin");
    submit("K2");
    user.sees("注册失败，操作数据库发生错误！", "注册失败");
    EXPECT_EQ(sql("SELECT count(*) FROM 员工表"), "3");
    // Lifts the refusal. The boxes kept their texts, so Alt+D alone sends the same account again.
    refuse({});
    user.press("Alt+D");
    EXPECT_FALSE(createIsEnabled());
    user.seesPart("员工的帐号和密码就是你填写的员工帐号！", "注册成功", Icon::Question);
    // Success empties the texts but keeps the chosen role, ready for another account of the same
    // kind.
    EXPECT_EQ(user.texts({"TxtCard", "TxtUName", "ComboShenFen"}), "||仓库管理员");
    user.press("Tab", 2);
    EXPECT_EQ(user.focus(), "OptionMan");

    user.press("Esc");
    logOff();
    // The first password is the account's own ID, and "k2" is accepted for K2.
    signIn("K2", "k2");
    user.choose("ziliao");
    EXPECT_EQ(user.property("FrmAdminMemo", "windowTitle"), "仓库管理员资料维护");
    EXPECT_EQ(user.texts({"TxtUName", "TxtUDiZhi", "TxtShouJi"}), "新人|南街|无");
}

TEST_F(AccountsTest, AnIdThatAnotherCopyTookAfterTheCheckIsRefusedWithNothingWritten)
{
    // Calls the data functions directly, so no dialog check comes first and the write itself has
    // to notice the clash. Members and staff share one set of IDs regardless of case: the member
    // M1 blocks both "m1" as a card and "M1" as a staff account.
    const QString before = everything();
    EXPECT_THROW(book::createMember(*file, "m1", {.name = "王五"}), book::IdTaken);
    EXPECT_THROW(book::createStaff(*file, "M1", book::role::seller, {.name = "王五"}), book::IdTaken);
    EXPECT_EQ(everything(), before);
}

TEST_F(AccountsTest, ANewCardIsOneThatItsMemberCanTypeAgain)
{
    signIn("seller");
    user.choose("regme");
    for (const auto& [card, refusal] :
        {std::pair{"", "请填写会员卡号！"}, {"1002\uFFFD", "第5个字符（U+FFFD）是键盘打不出的，请删去它！"},
            {"👨\u200D👩", "第1个字符（U+1F468）是键盘打不出的，请删去它！"},
            {"1\u200B", "第2个字符（U+200B）是键盘打不出的，请删去它！"}}) {
        user.fill({{"TxtCard", card}, {"TxtUName", "王五"}, {"TxtUDanWei", "工厂"}, {"TxtUDiZhi", "西街"}});
        user.press("Alt+D");
        user.sees(refusal, "会员注册");
        EXPECT_EQ(user.focus(), "TxtCard");
    }
    // Full-width letters and digits are stored as their plain forms, so the member can sign in
    // with "m1002" from an ordinary keyboard.
    user.fill("TxtCard", "Ｍ１００２");
    user.press("Alt+D");
    user.seesPart("会员的帐号和密码就是你填写的会员卡号！", "注册成功", Icon::Question);
    EXPECT_EQ(sql("SELECT 会员卡号 FROM 会员表 WHERE 姓名 = '王五'"), "M1002");
    user.press("Esc");
    logOff();
    signIn("m1002", "M1002");
    EXPECT_EQ(user.window(), "FrmMain");
}

TEST_F(AccountsTest, ANewPasswordIsOneThatItsOwnerCanTypeAgain)
{
    // Two barriers are tested in both dialogs. Pasting a text with an invisible character leaves
    // the box empty, while a private-use character gets into the box and is refused on confirming.
    signIn("admin");
    // The own password, and another's, which leaving the account's box shows.
    for (const auto& [dialog, first] :
        {std::pair{"MAdminZ_chgPasswd", "admin"}, {"MAdminM_chgPasswd", "admin\t"}}) {
        user.choose(dialog);
        user.type(first);
        user.click("TxtNewPasswd");
        actOnGui([] { QGuiApplication::clipboard()->setText("ab\u200Bc"); });
        user.press("Ctrl+V");
        user.sees("这段文字的第3个字符（U+200B）是看不见的，这一栏不收它！",
            readOnGui([] { return QCoreApplication::applicationName(); }));
        EXPECT_EQ(user.text("TxtNewPasswd"), "") << dialog;
        // Both boxes get the same text, so that the complaint about differing entries cannot come
        // before the one about the character.
        for (const char* box : {"TxtNewPasswd", "TxtNewPasswdC"})
            user.fill(box, "ab\uE000c");
        user.press("Alt+D");
        user.sees("第3个字符（U+E000）是键盘打不出的，请删去它！", "更改密码");
        EXPECT_EQ(user.focus(), "TxtNewPasswd") << dialog;
        user.press("Esc");
    }
    logOff();
    // The old password still signs in, which shows that none of the refused attempts was stored.
    signIn("admin", "admin");
    EXPECT_EQ(user.window(), "FrmMain");
}

TEST_F(AccountsTest, AMemberChangesThePasswordWhichTheSellerThenSeesAndSets)
{
    signIn("seller");
    user.choose("regme");
    submit("M2\t王五\t工厂\t西街");
    user.seesPart("会员的帐号和密码就是你填写的会员卡号！", "注册成功", Icon::Question);
    user.press("Esc");
    logOff();

    signIn("M2", "M2");
    user.choose("MMemberM_passwd");
    // The two new entries differ in case alone and must count as different, although the old
    // password is accepted as "m2" for M2 further down.
    submit("M2\tTop-Secret\ttop-secret");
    user.sees("密码输入不一致，请重试！", "更改密码");
    submit("wrong\tx\tx");
    user.sees("用户密码验证错误！你无权修改密码！", "密码错误");
    user.click("TxtPasswd");
    submit("m2\tTop-Secret\tTop-Secret");
    seesPasswordChanged();
    user.press("Esc");
    logOff();

    signIn("seller");
    user.choose("MBSM_chgPasswd");
    user.type("M2\t");
    // Leaving the account box shows the member's password with its capitals as typed. A hash could
    // not give that back; it is what the second column, 密码副本, is for.
    EXPECT_EQ(user.text("TxtPasswd"), "Top-Secret");
    submit("\tSecond-One\tSecond-One");
    seesPasswordChanged();
    user.press("Esc");
    logOff();
    signIn("M2", "Second-One");
    EXPECT_EQ(user.window(), "FrmMain");

    // Searches the raw file, so that a password left behind in a page no longer in use would be
    // found as well as one in a row. Lower-casing the content catches other spellings. The ASSERT
    // matters: an unopened file would read as empty and pass.
    QFile bytes(book::Shop::databasePath(folder.path()));
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    const QByteArray content = bytes.readAll().toLower();
    EXPECT_FALSE(content.contains("top-secret") || content.contains("second-one"));
}

TEST_F(AccountsTest, AnOldPasswordThatNoLongerHoldsWhenTheNewOneIsWrittenIsRefused)
{
    signIn("m1");
    user.choose("MMemberM_passwd");
    user.type("admin\tnew\tnew\t");
    // A password is stored as a pair, the hash that sign-in checks and the sealed copy that can be
    // shown, so a change from outside has to set both columns.
    const book::StoredPassword reset("reset");
    // Takes the write lock but lets others read. The program can therefore still find the old
    // password correct, and then has to wait before it writes.
    sql("BEGIN IMMEDIATE");
    sql("UPDATE Admin SET 用户密码 = ?, 密码副本 = ? WHERE 用户ID = 'M1'", {reset.hash, reset.sealedCopy});
    // Returns without waiting for the program's answer; a press that waited would never reach the
    // COMMIT that frees the program.
    user.pressAndGoOn("Return");
    QThread::msleep(700); // meanwhile the program checks the old password, and waits for the lock to write
    sql("COMMIT");
    actOnGui([] {}); // until the program has answered
    user.sees("用户密码验证错误！你无权修改密码！", "密码错误");
    // The password set by the other program stands. The old one was right when first checked, so
    // the refusal shows that it is checked again once the lock is held.
    EXPECT_EQ(sql("SELECT 用户密码 FROM Admin WHERE 用户ID = 'M1'"), reset.hash);
}

TEST_F(AccountsTest, APasswordThatAnotherCopySetSinceItWasShownIsShownAnewAndNotWrittenOver)
{
    signIn("seller");
    user.choose("MBSM_chgPasswd");
    user.type("M1\t");
    EXPECT_EQ(user.text("TxtPasswd"), "admin");
    const book::StoredPassword theirs("theirs");
    sql("UPDATE Admin SET 用户密码 = ?, 密码副本 = ? WHERE 用户ID = 'M1'", {theirs.hash, theirs.sealedCopy});
    // The leading tab skips the box with the shown password. That box still says "admin" while the
    // row already holds "theirs", so this save has to be refused.
    submit("\tmine\tmine");
    user.sees(changedMeanwhile, "更改密码");
    EXPECT_EQ(user.text("TxtPasswd"), "theirs");
    EXPECT_EQ(sql("SELECT 用户密码 FROM Admin WHERE 用户ID = 'M1'"), theirs.hash);
    // The new password is still in its boxes and the dialog now shows the current one, so
    // confirming again is a knowing overwrite and succeeds.
    user.press("Alt+D");
    seesPasswordChanged();
    const QString mine = sql("SELECT 用户密码 FROM Admin WHERE 用户ID = 'M1'");
    EXPECT_NE(mine, theirs.hash);

    // The dialog's own change is none that another program made.
    user.fill({{"TxtNewPasswd", "again"}, {"TxtNewPasswdC", "again"}});
    user.press("Alt+D");
    seesPasswordChanged();
    EXPECT_NE(sql("SELECT 用户密码 FROM Admin WHERE 用户ID = 'M1'"), mine);
}

TEST_F(AccountsTest, ASellerNeitherSeesNorSetsAStaffPassword)
{
    signIn("seller");
    user.choose("MBSM_chgPasswd");
    user.type("M1\t\tx\tx");
    // The account was a member when the dialog loaded it and is a manager when it saves. The role
    // therefore has to be judged at the write, or a seller could set a manager's password.
    sql("UPDATE Admin SET 用户身份 = '经理' WHERE 用户ID = 'M1'");
    const QString before = everything();
    user.press("Alt+D");
    user.sees("该会员不存在！无法修改密码！", "密码错误");
    EXPECT_EQ(everything(), before);

    // Puts a text in the password box first, to show that naming an account the seller may not see
    // empties it.
    user.fill({{"TxtPasswd", "left over"}, {"TxtUserID", "admin"}});
    user.press("Tab");
    user.seesInfo("该会员帐号不存在！", "更改会员密码");
    EXPECT_EQ(user.text("TxtPasswd"), "");
    user.press("Tab");
    // The same message again, this time declined: the dialog closes and the main window is back in
    // front.
    user.declines("该会员帐号不存在！", "更改会员密码", Icon::Information);
    EXPECT_EQ(user.window(), "FrmMain");
}

TEST_F(AccountsTest, WithoutTheKeyAPasswordCannotBeSeenButCanBeSet)
{
    ASSERT_TRUE(
        QFile::remove(QStandardPaths::locate(QStandardPaths::GenericDataLocation, "book-suite/password.key")));
    signIn("admin");
    user.choose("MAdminM_chgPasswd");
    user.type("seller\t");
    user.seesPart("无法查看该帐号的密码：\n本机找不到保存密码副本所用的密钥文件。", "更改用户密码");
    // The box holds at most 64 characters: the 70 typed are cut to 64 and so equal the
    // confirmation. Were they not cut, the two entries would differ.
    user.fill({{"TxtNewPasswd", QString(70, 'x')}, {"TxtNewPasswdC", QString(64, 'x')}});
    user.press("Alt+D");
    seesPasswordChanged();
    user.click("TxtPasswd");
    EXPECT_EQ(user.text("TxtPasswd"), QString(64, 'x'));
}

TEST_F(AccountsTest, AKeyFileThatIsDamagedOrNoFileIsNamedAndAPasswordSetMeanwhileSaysItCannotBeSeen)
{
    const QString key =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/book-suite/password.key";
    // Each case pairs a way to spoil the key file with the fault the dialog must name; the second
    // puts a directory in its place. The lambdas return nothing because ASSERT_TRUE leaves the
    // enclosing function with a plain return.
    const struct {
        std::function<void()> spoil;
        const char* fault;
    } spoiled[] = {
        {[&] {
             QFile file(key);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("\x13\x87\x05\xfe\x42", 5);
         },
            "保存密码副本所用的密钥文件已损坏"},
        {[&] { ASSERT_TRUE(QFile::remove(key) && QDir().mkdir(key)); }, "保存密码副本所用的密钥文件不是普通文件"},
    };
    signIn("admin");
    for (const auto& [spoil, fault] : spoiled) {
        spoil();
        user.choose("MAdminM_chgPasswd");
        user.type("seller\t");
        user.seesPart(QString("无法查看该帐号的密码：\n") + fault, "更改用户密码");
        submit("\tnew\tnew");
        user.seesPart(
            QString("用户密码修改成功！请牢记！\n") + fault + "，\n以后不能在本机查看这个密码。", "更改密码");
        user.press("Esc");
        logOff();
        signIn("seller", "new"); // the hash alone lets one in
        EXPECT_EQ(user.window(), "FrmMain");
        logOff();

        // The key brought back: the copy made meanwhile holds nothing to show.
        QDir(key).removeRecursively();
        // One of the two removals applies in each round: the directory from the second case goes
        // above, the damaged file from the first goes here.
        QFile::remove(key);
        QFile file(key);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // These 32 bytes are accepted as a key, so the complaint is now about the missing copy and
        // no longer about the key file.
        file.write(QByteArray(32, 'k'));
        file.close();
        signIn("admin");
        user.choose("MAdminM_chgPasswd");
        user.type("seller\t");
        user.sees("无法查看该帐号的密码：设置它时没有保存可以查看的副本。\n您仍然可以为该帐号设置新密码。",
            "更改用户密码");
        user.press("Esc");
    }

    // A new account's first password too.
    spoiled[0].spoil();
    user.choose("MAdminM_newUser");
    submit("K3\t新人");
    user.sees("请选择员工的身份！", "创建员工帐号");
    user.press("Down", 2);
    user.press("Alt+D");
    user.sees("请填写员工的地址！", "创建员工帐号");
    submit("南街");
    user.seesPart(
        "员工的帐号和密码就是你填写的员工帐号！\n请员工自行修改密码或立即修改密码。\n保存密码副本所用的密钥文件已损坏",
        "注册成功");
}

TEST_F(AccountsTest, ACreationOrAProfileThatCannotBeWrittenNamesTheCause)
{
    // Each case has a cause that the message must name, a step that makes writing fail and a step
    // that ends it. stop() runs right before Alt+D, after the profile has been loaded, and end()
    // must follow before the next round, which needs to work unhindered.
    const struct {
        const char* cause;
        std::function<void()> stop;
        std::function<void()> end;
    } stops[] = {
        {"数据库正被其他程序锁定", [this] { sql("BEGIN IMMEDIATE"); }, [this] { sql("COMMIT"); }},
        {"磁盘", [] { limitFileSizes(6'000); }, [] { limitFileSizes(RLIM_INFINITY); }},
    };
    signIn("seller");
    const QString before = everything();
    for (const auto& [cause, stop, end] : stops) {
        user.choose("regme");
        user.fill({{"TxtCard", "M2"}, {"TxtUName", "王五"}, {"TxtUDanWei", "工厂"}, {"TxtUDiZhi", "西街"}});
        stop();
        user.press("Alt+D");
        user.seesPart(cause, "注册失败");
        end();
        user.press("Esc");

        user.choose("MBSM_modify");
        user.type("m1\t");
        user.fill("TxtUDiZhi", "西街");
        stop();
        user.press("Alt+D");
        user.seesPart(cause, "操作失败");
        end();
        user.press("Esc");
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(AccountsTest, AnOwnProfileIsSavedButNotItsKeyLevelOrDate)
{
    signIn("m1");
    user.choose("ziliao");
    EXPECT_EQ(user.texts({"TxtCard", "TxtDJ", "TxtUDanWei"}), "M1|★☆☆☆☆|学校");
    // An emptied telephone gets the default 无, but a member's 单位 has none and must be filled in.
    user.fill({{"TxtUDianHua", ""}, {"TxtUDanWei", ""}});
    user.press("Alt+D");
    user.sees("请填写你所在单位！", "个人资料");
    submit("医院");
    user.seesInfo("个人资料修改成功！", "个人资料");
    // Address, unit and telephone may change; the card number, the level and the registration date
    // have to come out as they went in.
    EXPECT_EQ(sql("SELECT * FROM 会员表 WHERE 会员卡号 = 'M1'"),
        "M1|★☆☆☆☆|李四|女|东街|医院|无|无|无|2021-02-03 04:05:06");

    // The member's row vanishes under the open dialog. Saving then fails, and opening the dialog
    // again finds no profile for the account.
    sql("DELETE FROM 会员表");
    user.press("Alt+D");
    user.sees("操作失败，操作数据库发生错误！", "操作失败");
    user.press("Esc");
    user.choose("ziliao");
    user.sees("用户身份验证错！请重新登陆！", "会员资料");
}

TEST_F(AccountsTest, AMembersDeleteLeavesTheStaffAccountAndAnIdOfEitherKindIsNew)
{
    // A member row without an account in Admin. Looking in Admin alone would call the ID free, so
    // a new staff ID has to be compared with the cards too; the staff row below tests the other
    // direction.
    sql("INSERT INTO 会员表 (会员卡号, 会员等级, 姓名, 地址, 单位, 注册日期) "
        "VALUES ('NOADM', '☆☆☆☆☆', '无帐号', '东街', '学校', '2021-02-03 04:05:06')");
    EXPECT_THROW(book::createStaff(*file, "noadm", book::role::keeper, {.name = "新人"}), book::IdTaken);
    sql("INSERT INTO 员工表 (员工帐号, 姓名, 创建日期) VALUES ('NOCARD', '无帐号', '2021-02-03 04:05:06')");
    EXPECT_THROW(book::createMember(*file, "nocard", {.name = "王五"}), book::IdTaken);
    EXPECT_EQ(sql("SELECT count(*) FROM Admin WHERE 用户ID IN ('noadm', 'nocard')"), "0");

    // As another program may have left them: a member's card that a staff account also holds.
    sql("INSERT INTO Admin (用户ID, 用户密码, 用户身份) VALUES ('noadm', '', '仓库管理员')");
    const auto member = book::findPerson(*file, book::People::Members, "NOADM");
    ASSERT_TRUE(member);
    const QString before = everything();
    // The account under this ID is a keeper's, so no member account is found and the deletion of
    // the member row is undone too.
    EXPECT_THROW(book::removePerson(*file, book::People::Members, *member), db::RowMissing);
    EXPECT_EQ(everything(), before);
}

TEST_F(AccountsTest, AnAccountDeletedOrChangedSinceItsSignInWritesNothingAndSignsInAgain)
{
    const struct {
        const char* change;
        const char* told;
    } cases[] = {
        {"DELETE FROM Admin WHERE 用户ID = 'M1'", "该帐号已经不存在，本次操作没有完成！\n请重新登录。"},
        {"UPDATE Admin SET 用户身份 = '游客' WHERE 用户ID = 'M1'",
            "该帐号的身份已被更改为游客，本次操作没有完成！\n请重新登录。"},
    };
    const QString hash = sql("SELECT 用户密码 FROM Admin WHERE 用户ID = 'M1'");
    for (const auto& [change, told] : cases) {
        SCOPED_TRACE(change);
        // Puts M1 back as a member with the password kept in hash, since the first case deletes
        // the account and the second alters its role.
        sql("INSERT OR REPLACE INTO Admin (用户ID, 用户密码, 用户身份) VALUES ('M1', ?, '会员')", {hash});
        signIn("m1");
        user.choose("ziliao");
        user.fill("TxtUDiZhi", "西街");
        sql(change);
        const QString before = everything();
        user.press("Alt+D");
        user.sees(told, "操作失败");
        EXPECT_EQ(user.window(), "FrmLogIn");
        EXPECT_EQ(everything(), before);
    }

    // A password changed meanwhile keeps the session, and so does an ID that the sign-in would still take.
    signIn("seller");
    book::setPassword(*file, "seller", "new");
    sql("UPDATE Admin SET 用户ID = 'SELLER' WHERE 用户ID = 'seller'");
    user.choose("MBSM_modify");
    user.type("m1\t");
    user.fill("TxtUDiZhi", "西街");
    user.press("Alt+D");
    user.seesInfo("会员资料修改成功！", "修改成功");
}

TEST_F(AccountsTest, AnotherProfileIsLoadedOnLeavingTheAccountBox)
{
    signIn("admin");
    user.choose("MAdminM_modify");
    user.type("seller\t");
    EXPECT_EQ(user.texts({"TxtUName", "TxtUDanWei"}), "店员|138");
    // In the staff dialogs TxtUDanWei holds the mobile number, column 手机. Emptied, it is stored as
    // 无.
    user.fill("TxtUDanWei", "");
    user.press("Alt+D");
    user.seesInfo("员工资料修改成功！", "修改成功");
    EXPECT_EQ(sql("SELECT 性别, 手机 FROM 员工表 WHERE 员工帐号 = 'seller'"), "女|无");

    sql("DELETE FROM 员工表 WHERE 员工帐号 = 'seller'");
    user.press("Alt+D");
    user.sees("该员工帐号不存在！无法修改！", "修改员工资料");
    user.press("Tab");
    user.seesInfo("该员工帐号不存在！", "更改员工资料");
    EXPECT_EQ(user.text("TxtUName"), "");
    EXPECT_EQ(user.property("OptionMan", "checked"), true);
}

TEST_F(AccountsTest, AnEditedProfileIsNeitherReloadedNorStoredOverAnother)
{
    signIn("admin");
    user.choose("MAdminM_modify");
    user.type("SELLER\t新名");
    // Going back to the account box and leaving it again must not reload the same account, or the
    // typed 新名 would be lost before the save.
    user.click("TxtCard");
    user.press("Alt+D");
    user.seesInfo("员工资料修改成功！", "修改成功");

    user.fill("TxtCard", "keeper");
    // The lock also stops reading, so keeper's profile cannot be loaded. The boxes still hold the
    // seller's texts, and saving them now would store them under keeper; the save has to give way
    // to the error.
    sql("BEGIN EXCLUSIVE");
    user.press("Alt+D");
    sql("COMMIT");
    user.seesPart("锁定", "检索员工信息出错");
    EXPECT_EQ(user.focus(), "TxtCard");
    EXPECT_EQ(sql("SELECT 姓名 FROM 员工表"), "经理;库管;新名");
}

TEST_F(AccountsTest, AProfileThatAnotherCopyChangedIsShownAsItIsNowAndNotWrittenOver)
{
    signIn("seller");
    user.choose("MBSM_modify");
    user.type("m1\t");
    user.fill("TxtUDiZhi", "西街");
    sql("UPDATE 会员表 SET 姓名 = '丙' WHERE 会员卡号 = 'M1'");
    user.press("Alt+D");
    user.sees(changedMeanwhile, "操作失败");
    // The whole record is shown anew, so the user's own edit 西街 is dropped as well and the stored
    // 东街 is back.
    EXPECT_EQ(user.texts({"TxtUName", "TxtUDiZhi"}), "丙|东街");
    EXPECT_EQ(sql("SELECT 姓名, 地址 FROM 会员表 WHERE 会员卡号 = 'M1'"), "丙|东街");

    // What a save stored is what the next one writes over.
    for (const char* address : {"西街", "南街"}) {
        user.fill("TxtUDiZhi", address);
        user.press("Alt+D");
        user.seesInfo("会员资料修改成功！", "修改成功");
    }
    EXPECT_EQ(sql("SELECT 姓名, 地址 FROM 会员表 WHERE 会员卡号 = 'M1'"), "丙|南街");

    // A level that a sale raised meanwhile is no change to what a save writes.
    sql("UPDATE 会员表 SET 会员等级 = '★★☆☆☆' WHERE 会员卡号 = 'M1'");
    user.fill("TxtUDiZhi", "西街");
    user.press("Alt+D");
    user.seesInfo("会员资料修改成功！", "修改成功");
    EXPECT_EQ(sql("SELECT 会员等级, 地址 FROM 会员表 WHERE 会员卡号 = 'M1'"), "★★☆☆☆|西街");
    user.press("Esc");

    logOff();
    signIn("m1");
    user.choose("ziliao");
    sql("UPDATE 会员表 SET 会员等级 = '★★★☆☆' WHERE 会员卡号 = 'M1'");
    user.fill("TxtUDiZhi", "北街");
    user.press("Alt+D");
    user.seesInfo("个人资料修改成功！", "个人资料");
    EXPECT_EQ(user.texts({"TxtDJ", "TxtUDiZhi"}), "★★★☆☆|北街");
    EXPECT_EQ(sql("SELECT 会员等级, 地址 FROM 会员表 WHERE 会员卡号 = 'M1'"), "★★★☆☆|北街");
}

} // namespace
} // namespace test
