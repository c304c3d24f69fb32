/*
 * Steps through the staff, member and feedback browsers and checks which record is shown, which
 * buttons are enabled and what an update or deletion leaves stored. The helper position()
 * condenses name and open directions into one short text, and most tests compare it after a click.
 * Other tests change, delete or lock the shown row through sql() while a browser or its confirming
 * question is open. The browser must then tell the user, show a record as it is stored now and
 * write nothing. Deletions take several steps, from selection through the question to the final
 * message, and each step has to be answered in turn.
 */
#include "tests/support/fixtures.h"

namespace test {
namespace {

class BrowsersTest : public ShopTest {
protected:
    /// The name shown, between "<" and ">" for the directions that are open.
    QString position()
    {
        // A direction counts as open when its single step and its jump are both enabled. "<库管>"
        // can move both ways, "经理>" only forward.
        return (user.isEnabled("CmdUp") && user.isEnabled("CmdFirst") ? "<" : "") + user.text("TxtName")
            + (user.isEnabled("CmdNext") && user.isEnabled("CmdLast") ? ">" : "");
    }
};

TEST_F(BrowsersTest, ButtonsAreDisabledOnlyByAStepPastTheEnd)
{
    signIn("admin");
    user.choose("zhanghao");
    EXPECT_EQ(position(), "经理>");
    // Arriving at the last record by CmdNext leaves the button enabled, as "<店员>" shows; the next
    // click finds nothing further and gives "<店员". CmdLast and CmdFirst close their direction at
    // once.
    for (const auto& [button, expected] :
        {std::pair{"CmdNext", "<库管>"}, {"CmdNext", "<店员>"}, {"CmdNext", "<店员"}, {"CmdUp", "<库管>"},
            {"CmdUp", "<经理>"}, {"CmdUp", "经理>"}, {"CmdLast", "<店员"}, {"CmdFirst", "经理>"}}) {
        user.click(button);
        EXPECT_EQ(position(), expected) << button;
    }
}

TEST_F(BrowsersTest, StaffAreCorrectedAndDeletedButNeverAManager)
{
    signIn("admin");
    user.choose("zhanghao");
    // The browser opens on the manager, who is refused without a question being asked.
    user.click("CmdDelete");
    user.sees("你正在执行非法操作！不能删除经理帐号！", "删除错误");
    user.click("CmdNext");
    user.fill({{"TxtDanWei", ""}, {"TxtDianHua", ""}});
    user.click("CmdUpdate");
    user.seesInfo("当前记录修改成功！", "员工信息");
    // TxtDanWei is the mobile number here as well, but its default in this browser is 未知. The
    // creation date must survive the update.
    EXPECT_EQ(
        sql("SELECT 手机, 电话, 创建日期 FROM 员工表 WHERE 员工帐号 = 'keeper'"), "未知|无|2020-01-02 03:04:05");

    // Makes the deletion of the staff row fail. The account in Admin has to stay too, which the
    // comparison with before covers.
    refuse("DELETE ON 员工表");
    const QString before = everything();
    user.click("CmdDelete");
    user.agrees("你确定要删除该员工帐号吗？", "信息管理");
    user.seesPart("refused", "数据库错误");
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(position(), "<库管>") << "a refused deletion leaves the record in sight";

    refuse({});
    user.click("CmdDelete");
    user.agrees("你确定要删除该员工帐号吗？", "信息管理");
    // After a successful staff deletion the browser starts over at the first record.
    EXPECT_EQ(position(), "经理>");
    EXPECT_EQ(
        sql("SELECT 1 FROM Admin WHERE 用户ID = 'keeper' UNION SELECT 1 FROM 员工表 WHERE 员工帐号 = 'keeper'"),
        "");
    user.click("CmdNew");
    EXPECT_EQ(user.window(), "FrmNewUser");
}

TEST_F(BrowsersTest, AMemberStaysUnlessNothingSpeaksAgainstTheDeletion)
{
    // Goes to the last record first, since the browser may stand on the guest's account, which can
    // never be deleted.
    const auto deleteLast = [this] {
        user.click("CmdLast");
        user.click("CmdDelete");
    };
    sql("INSERT INTO 售书记录 VALUES ('B1', 1, 'M1', 1, 5, '2020-1-1.', '无', NULL)");
    signIn("seller");
    user.choose("HuiYuan");
    user.click("CmdDelete");
    user.sees("该帐号是游客帐号，不能删除！", "不可删除");
    deleteLast();
    user.sees("该会员有购书记录，不可以删除！", "不可删除");
    EXPECT_EQ(position(), "<李四");

    // With the table renamed, the search for purchases fails. A failed check must block the
    // deletion just as a found purchase does.
    sql("ALTER TABLE 售书记录 RENAME TO lost");
    user.click("CmdFirst");
    deleteLast();
    user.seesPart("检索失败！", "检索错误");
    EXPECT_EQ(position(), "<李四");

    // Brings the sales table back empty, so nothing blocks the question any more, and removes M1's
    // account. The deletion then finds no account and must leave the member row: the count stays
    // 2.
    file->runScript("DELETE FROM lost; ALTER TABLE lost RENAME TO 售书记录; DELETE FROM Admin WHERE 用户ID = 'M1'");
    deleteLast();
    user.agrees("你确定要删除该会员帐号吗？", "信息管理");
    user.sees("会员帐号不存在！无法删除！", "删除帐号");
    EXPECT_EQ(sql("SELECT count(*) FROM 会员表"), "2");
}

TEST_F(BrowsersTest, ADeletionThatAnotherProgramsLockStopsIsToldOnceAndTheAccountStaysShown)
{
    // BEGIN IMMEDIATE stops writing, BEGIN EXCLUSIVE reading as well. Members are first checked
    // for purchases, so the exclusive lock already fails there, before the question and under
    // another title. Staff have no such check, and their question still appears.
    const struct {
        const char* browser;
        const char* lock;
        const char* question; ///< none where the check for purchases already fails
        const char* title;
        const char* window;
    } cases[] = {
        {"zhanghao", "BEGIN IMMEDIATE", "你确定要删除该员工帐号吗？", "数据库错误", "FrmUserAdmin"},
        {"zhanghao", "BEGIN EXCLUSIVE", "你确定要删除该员工帐号吗？", "数据库错误", "FrmUserAdmin"},
        {"HuiYuan", "BEGIN IMMEDIATE", "你确定要删除该会员帐号吗？", "数据库错误", "FrmHYMemo"},
        {"HuiYuan", "BEGIN EXCLUSIVE", nullptr, "检索错误", "FrmHYMemo"},
    };
    signIn("admin");
    const QString before = everything();
    for (const auto& [browser, lock, question, title, window] : cases) {
        user.choose(browser);
        user.click("CmdLast");
        const QString shown = position();
        sql(lock);
        user.click("CmdDelete");
        if (question)
            user.agrees(question, "信息管理");
        user.seesPart("锁定", title);
        EXPECT_EQ(user.window(), window) << browser << lock; // and no second message
        sql("COMMIT");
        EXPECT_EQ(position(), shown) << browser << lock;
        user.press("Esc");
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(BrowsersTest, AKeeperOnlyLooksAtMembers)
{
    signIn("keeper");
    user.choose("HuiYuan");
    EXPECT_FALSE(user.isEnabled("CmdNew") || user.isEnabled("CmdUpdate") || user.isEnabled("CmdDelete"));
    user.press("Esc");

    sql("DELETE FROM 会员表");
    // With no members left, a seller is led on to the registration dialog, while a keeper, who may
    // not register anyone, returns to the main window.
    for (const auto& [id, next] : {std::pair{"keeper", "FrmMain"}, {"seller", "FrmRegMe"}}) {
        logOff();
        signIn(id);
        user.choose("HuiYuan");
        user.seesInfo("当前没有会员信息！", "会员信息");
        EXPECT_EQ(user.window(), next);
    }
}

TEST_F(BrowsersTest, AMemberCanAddFeedbackAndChangeNone)
{
    signIn("M1");
    user.choose("info");
    user.seesInfo("当前没有客户反馈信息！", "客户反馈");
    // With no feedback stored, the browser is at once ready for a new entry: the button reads 确定
    // and the role comes from the signed-in account.
    EXPECT_EQ(user.texts({"CmdNew", "TxtShenFen"}), "确定|会员");
    user.type("甲\t\t\t\t\t好");
    user.click("CmdNew");
    user.seesInfo("感谢你的意见或建议！", "信息反馈");
    // The entry is now a stored record, whose boxes take no typing from a member, so the name
    // stays 甲.
    user.fill("TxtName", "乙");
    EXPECT_EQ(position(), "<甲");
    EXPECT_EQ(user.texts({"CmdNew", "TxtInfo"}), "添加|好");
    EXPECT_FALSE(user.isEnabled("CmdUpdate") || user.isEnabled("CmdDelete"));
}

TEST_F(BrowsersTest, IdenticalMessagesAreChangedAndDeletedOneAtATime)
{
    const auto deleteShown = [this] {
        user.click("CmdDelete");
        user.agrees("你确定要删除该留言吗？", "信息管理");
    };
    // The first two rows are equal in all the given columns. An update or deletion that found its
    // row by content would hit both, so the shown row has to be told apart in another way.
    sql("INSERT INTO 反馈信息 (姓名, 身份, 反馈信息) VALUES ('甲', '会员', '好'), ('甲', '会员', '好'), ('丙', '会员', '好')");
    signIn("admin");
    user.choose("MAdminI_guanLi");
    user.click("CmdNext");
    user.fill("TxtName", "乙");
    user.click("CmdUpdate");
    user.seesInfo("当前记录修改成功！", "信息反馈");
    // Only the second row changed. Its role is now that of the manager who saved it, and the sex
    // comes from the option that was set.
    EXPECT_EQ(sql("SELECT 姓名, 身份, 性别 FROM 反馈信息"), "甲|会员|;乙|经理|女;丙|会员|");

    deleteShown();
    // A feedback deletion moves to the following record, here 丙. When that goes too, nothing
    // follows and the one before, 甲, is shown.
    EXPECT_EQ(position(), "<丙>");
    deleteShown();
    EXPECT_EQ(position(), "<甲");
    deleteShown();
    user.seesInfo("当前没有客户反馈信息！", "客户反馈");
    EXPECT_EQ(user.text("CmdNew"), "确定");
}

TEST_F(BrowsersTest, ARecordThatAnotherCopyChangedIsShownAsItIsNowAndNotWrittenOver)
{
    const QString changedMeanwhile =
        "该记录在显示之后已被其他程序修改，本次修改没有保存。\n现在显示的是它当前的内容，请核对后再修改。";
    sql("INSERT INTO 反馈信息 (姓名, 身份, 反馈信息) VALUES ('甲', '会员', '好'), ('乙', '会员', '好')");
    signIn("admin");
    user.choose("zhanghao");
    user.fill("TxtName", "新经理");
    // A different column from the one being edited. The update is refused all the same, because
    // the shown record as a whole is out of date.
    sql("UPDATE 员工表 SET 电话 = '999' WHERE 员工帐号 = 'admin'");
    user.click("CmdUpdate");
    user.sees(changedMeanwhile, "数据库错误");
    // The typed 新经理 is gone too, so the user has to enter it again over the current record.
    EXPECT_EQ(user.texts({"TxtName", "TxtDianHua"}), "经理|999");
    user.fill("TxtName", "新经理");
    user.click("CmdUpdate");
    user.seesInfo("当前记录修改成功！", "员工信息");
    EXPECT_EQ(sql("SELECT 姓名, 电话 FROM 员工表 WHERE 员工帐号 = 'admin'"), "新经理|999");
    user.press("Esc");

    user.choose("HuiYuan");
    user.click("CmdLast");
    user.fill("TxtDiZhi", "西街");
    sql("UPDATE 会员表 SET 会员等级 = '★★☆☆☆' WHERE 会员卡号 = 'M1'"); // by a sale, which the save leaves alone
    user.click("CmdUpdate");
    user.seesInfo("当前记录修改成功！", "会员信息");
    EXPECT_EQ(user.texts({"TxtShenFen", "TxtDiZhi"}), "★★☆☆☆|西街");
    EXPECT_EQ(sql("SELECT 会员等级, 地址 FROM 会员表 WHERE 会员卡号 = 'M1'"), "★★☆☆☆|西街");
    user.press("Esc");

    user.choose("MAdminI_guanLi");
    user.fill("TxtName", "丙");
    sql("UPDATE 反馈信息 SET 反馈信息 = '很好' WHERE 姓名 = '甲'");
    user.click("CmdUpdate");
    user.sees(changedMeanwhile, "数据库错误");
    EXPECT_EQ(user.texts({"TxtName", "TxtInfo"}), "甲|很好");
    EXPECT_EQ(sql("SELECT 姓名, 反馈信息 FROM 反馈信息"), "甲|很好;乙|好");
}

TEST_F(BrowsersTest, ADeletionIsJudgedByWhatAnotherCopyDidWhileItsQuestionWasOpen)
{
    sql("INSERT INTO 反馈信息 (姓名, 身份, 反馈信息) VALUES ('甲', '会员', '好')");
    signIn("admin");
    const struct {
        const char* browser;
        const char* move;
        const char* question;
        const char* change;
        const char* box;
        const char* now;
    } changes[] = {
        {"zhanghao", "CmdNext", "你确定要删除该员工帐号吗？",
            "UPDATE 员工表 SET 电话 = '999' WHERE 员工帐号 = 'keeper'", "TxtDianHua", "999"},
        {"HuiYuan", "CmdLast", "你确定要删除该会员帐号吗？",
            "UPDATE 会员表 SET 地址 = '西街' WHERE 会员卡号 = 'M1'", "TxtDiZhi", "西街"},
        {"MAdminI_guanLi", "CmdFirst", "你确定要删除该留言吗？", "UPDATE 反馈信息 SET 反馈信息 = '很好'", "TxtInfo",
            "很好"},
    };
    for (const auto& [browser, move, question, change, box, now] : changes) {
        user.choose(browser);
        user.click(move);
        // The click leaves the question open, and the change below falls between the asking and
        // the answer. Agreeing must not delete a record the user has not seen in its present form.
        user.click("CmdDelete");
        sql(change);
        const QString before = everything();
        user.agrees(question, "信息管理");
        user.sees(
            "该记录在显示之后已被其他程序修改，因此没有删除。\n现在显示的是它当前的内容，请核对后再决定是否删除。",
            "数据库错误");
        EXPECT_EQ(user.text(box), now) << browser;
        EXPECT_EQ(everything(), before) << browser;
        user.press("Esc");
    }

    user.choose("HuiYuan");
    user.click("CmdLast");
    user.click("CmdDelete");
    // The purchase arrives after the first check has passed and the question is up, so the check
    // has to be repeated when the deletion is carried out.
    sql("INSERT INTO 售书记录 VALUES ('B1', 1, 'M1', 1, 5, '2020-1-1.', '无', NULL)");
    user.agrees("你确定要删除该会员帐号吗？", "信息管理");
    user.sees("该会员有购书记录，不可以删除！", "不可删除");
    // The join gives a name only if both the member row and its account are still there.
    EXPECT_EQ(sql("SELECT 姓名 FROM 会员表 JOIN Admin ON 用户ID = 会员卡号 WHERE 会员卡号 = 'M1'"), "李四");
}

TEST_F(BrowsersTest, ARecordDeletedMeanwhileIsToldAndPassedOver)
{
    sql("INSERT INTO 会员表 (会员卡号, 姓名) VALUES ('M2', '王五')");
    signIn("seller");
    user.choose("HuiYuan");
    sql("DELETE FROM 会员表 WHERE 会员卡号 = 'M1'");
    user.click("CmdNext");
    user.sees("该记录已被其他程序删除，现在显示的是另一条记录。", "数据库错误");
    // The step meant for M1 lands on M2. Forward stays open until a click finds nothing further,
    // which is the next one.
    EXPECT_EQ(position(), "<王五>");
    user.click("CmdNext");
    EXPECT_EQ(position(), "<王五");
}

TEST_F(BrowsersTest, AWriteOverARecordDeletedMeanwhileIsToldAndShowsOneThatExists)
{
    signIn("seller");
    const struct {
        const char* browser;
        const char* button;
        const char* question;
        const char* deletion;
        const char* now;
    } writes[] = {
        {"HuiYuan", "CmdUpdate", nullptr, "DELETE FROM 会员表 WHERE 会员卡号 = 'M2'", "李四"},
        {"info", "CmdUpdate", nullptr, "DELETE FROM 反馈信息 WHERE 姓名 = '乙'", "甲"},
        {"info", "CmdDelete", "你确定要删除该留言吗？", "DELETE FROM 反馈信息 WHERE 姓名 = '乙'", "甲"},
    };
    for (const auto& [browser, button, question, deletion, now] : writes) {
        // Sets up the same rows for each round, since an earlier round deleted one of them; OR
        // IGNORE leaves M2 alone where it still exists.
        sql("INSERT OR IGNORE INTO 会员表 (会员卡号, 姓名) VALUES ('M2', '王五')");
        sql("DELETE FROM 反馈信息");
        sql("INSERT INTO 反馈信息 (姓名, 身份, 反馈信息) VALUES ('甲', '会员', '好'), ('乙', '会员', '好')");
        user.choose(browser);
        user.click("CmdLast");
        user.fill("TxtDiZhi", "西街");
        sql(deletion);
        const QString before = everything();
        user.click(button);
        if (question)
            user.agrees(question, "信息管理");
        // The deleted record was the last, so the one before it is shown: 李四 before 王五, or 甲
        // before 乙.
        user.sees("该记录已被其他程序删除，现在显示的是另一条记录。", "数据库错误");
        EXPECT_EQ(user.text("TxtName"), now) << browser << button;
        EXPECT_EQ(everything(), before) << browser << button;
        user.press("Esc");
    }
}

} // namespace
} // namespace test
