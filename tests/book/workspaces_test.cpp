/*
 * Signs in under each role and checks what the workspace's commands open and what its tabs show,
 * refuse and store. Input goes in through the widgets, and the outcome is read both from the
 * screen and with `sql` from the database. Refused writes are checked by comparing `everything()`
 * before and after. The fixture adds the catalogue before each test, and several tests go on from
 * the state that an earlier step left in the same tab, so their steps cannot be reordered freely.
 */
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QTableView>

namespace test {
namespace {

class WorkspaceTest : public ShopTest {
protected:
    WorkspaceTest() { addCatalogue(); }

    /// Each pair is where some commands lead (a dialog's name, or a tab's status text), and those commands.
    void expectCommands(const QList<std::pair<QString, QString>>& targets)
    {
        for (const auto& [target, commands] : targets)
            for (const QString& command : commands.split(' ')) {
                user.choose(command);
                // A dialog becomes the active window, whereas a tab leaves FrmMain active and is
                // known by its status text. The dialog is closed again below so that the next
                // command reaches the frame.
                const bool opensDialog = user.window() != "FrmMain";
                EXPECT_EQ(opensDialog ? user.window() : user.text("FrmMainSBar(1)"), target)
                    << command.toStdString();
                if (opensDialog)
                    user.closeWindow();
            }
    }

    void addFeedback() { sql("INSERT INTO 反馈信息 (姓名, 反馈信息) VALUES ('甲', '好')"); }

    void search(const QString& field, const QString& keyword)
    {
        user.fill({{"TxtKeyWords", keyword}, {"ComboLeiBie", field}});
        user.press("Alt+G");
    }
};

TEST_F(WorkspaceTest, GuestAndMemberCommandsLeadWhereTheySay)
{
    addFeedback();
    signIn("guest", "guest");
    // Command names belong to their workspace and differ in case: a guest has `Fankui` and
    // `regMe`, a member `fankui`, a seller `regme` and `ZHengCe`. Keep the spelling of each list.
    expectCommands({
        {"检索书目", "find"},
        {"浏览本店全部书目", "findAll MGuestF_all"},
        {"注册成为本店会员", "regMe MGuestM_zhengCe MGuestM_reg"},
        {"读者反馈信息", "Fankui MGuestI_jianYi MGuestI_touSu"},
        {"本店简介", "BookShop MGuestB_jianJie MGuestB_lianXi"},
        {"FrmUserInfo", "info MIGuest_XX"},
        {"frmAbout", "aboutMe MGuestH_about"},
        {"FrmHelp", "sys_hlp MGuestH_hlp"},
    });
    logOff();
    signIn("M1");
    expectCommands({
        {"会员政策及购书记录", "histry ZhengCe MMemberM_jiLu MMemberZ_zhengCe"},
        {"读者反馈信息", "fankui MMemberI_jianYi MMemberI_touSu"},
        {"本店简介", "BookShop MMemberB_jianJie MMemberB_lianXi"},
        {"FrmUserMemo", "ziliao MMemberM_ziLiao"},
        {"FrmChgPasswd", "MMemberM_passwd"},
        {"FrmUserInfo", "info MMI_XX"},
    });
}

TEST_F(WorkspaceTest, StaffCommandsLeadWhereTheySay)
{
    addFeedback();
    signIn("keeper");
    expectCommands({
        {"会员政策及会员信息", "ZhengCe MCGB_HY"},
        {"读者反馈信息", "fankui MCGI_jianYi MCGI_touSu"},
        {"书店简介", "BookShop MCGBS_JJ"},
        {"员工信息", "YGXX MCGBS_YGXX"},
        {"进书记录", "MCangGuanB_jinHuo"},
        {"供应商信息", "lianxi"},
        {"退货记录", "MCangGuanB_tuiHuoJiLu"},
        {"FrmGYS", "ruku MCangGuanB_dengJi"},
        {"FrmBookMemo", "MCangGuanB_gengZheng"},
        {"FrmKuCun", "MCGB_KuCun"},
        {"FrmTuiHuo", "MCangGuanB_tuiHuo"},
        {"FrmTHTJ", "MCGT_tuiHuo"},
        {"FrmAdminMemo", "ziliao MCGZ_jiBenZL"},
        {"FrmChgPasswd", "MCGZ_chgPasswd"},
        {"FrmInfo", "MCGI_GanLi"},
        {"FrmHYMemo", "HuiYuan MCGS_HYGL"},
    });
    logOff();
    signIn("seller");
    expectCommands({
        {"会员政策及会员信息", "ZHengCe MBSD_zhengCe MBSD_reg"},
        {"员工信息", "YGXX MBSMB_YGXX"},
        {"售书记录", "MBSM_tongJi"},
        {"FrmBookSell", "sellbook MBSM_sell"},
        {"FrmToday", "MBSL_TJ"},
        {"FrmSellBook", "MBSE_tongJi"},
        {"FrmRegMe", "regme MBSM_nreUser"},
        {"FrmChgHYMemo", "MBSM_modify"},
        {"FrmChgHYPasswd", "MBSM_chgPasswd"},
        {"FrmHYMemo", "HuiYuan MBSHM_GL"},
        {"FrmAdminMemo", "ziliao MBSZ_ziLiao"},
        {"FrmChgPasswd", "MBSZ_chgPasswd"},
        {"FrmInfo", "info MBookSeller_GL"},
    });
    logOff();
    signIn("admin");
    expectCommands({
        {"会员政策及会员信息", "ZhengCe MAdminC_zc MAdminC_BiaoZhun MADHY_info"},
        {"书店简介", "BookShop MAdminB_jianJie MMadminB_lianXi"},
        {"员工信息", "YGXX MMAdminM_YuanGinfo"},
        {"供应商信息", "lianxi"},
        {"进书记录", "MB_JINshu"},
        {"售书记录", "MB_shouShu"},
        {"基本统计与分析", "tongji MAdminT_month"},
        {"FrmNewUser", "MAdminM_newUser"},
        {"FrmChgUserMemo", "MAdminM_modify"},
        {"FrmChgUserPasswd", "MAdminM_chgPasswd"},
        {"FrmUserAdmin", "zhanghao MAdminM_delUser"},
        {"FrmHYMemo", "HuiYuan MADC_HY"},
        {"FrmTongJi", "MAdminT_year"},
        {"FrmKuCun", "MAdminT_KuCun"},
        {"FrmSellBook", "MAdminT_Sell"},
        {"FrmTHTJ", "MAdminT_tuiHuo"},
        {"FrmInfo", "MAdminI_guanLi"},
    });
    // The commands after `tongji` and `MAdminT_month` open dialogs, so 基本统计与分析 is still the last
    // tab opened when the key moves on from it.
    user.press("Ctrl+Tab");
    EXPECT_EQ(user.text("FrmMainSBar(1)"), "浏览本店全部书目");
}

TEST_F(WorkspaceTest, TheFocusStaysPutAndQtsOwnWindowKeysAreGone)
{
    addFeedback();
    signIn("M1");
    user.choose("BookShop");
    user.press("Ctrl+Shift+Tab");
    user.click("TxtInfo");
    // Restoring the workspace makes it maximise itself again, which must not take the focus from
    // the box. Ctrl+W then has to change nothing, while Ctrl+F4 does close the workspace.
    actOnGui([] { User::find("FrmMemberMain").parentWidget()->showNormal(); });
    user.press("Ctrl+W");
    EXPECT_EQ(user.focus(), "TxtInfo");
    user.press("Ctrl+F4");
    EXPECT_FALSE(user.isVisible("FrmMemberMain"));
}

TEST_F(WorkspaceTest, TheSearchTabTakesKeywordsAsTextWithWildcards)
{
    signIn("M1");
    user.choose("find");
    user.press("Alt+G");
    user.sees("请输入检索的关键词！", "图书检索");
    // The field must be spelt as in the list: "isbn" counts as no choice, while "ISBN" is accepted
    // below.
    search("isbn", "978");
    user.sees("请输入检索的依据！", "图书检索");

    // A keyword is looked for anywhere in the field and without regard to case, so "b" finds B1
    // and B2. `%` stands for any run of characters and `_` for exactly one, while quotes are
    // ordinary text.
    for (const auto& [field, keyword, found] :
        std::vector<std::array<const char*, 3>>{{"图书编号", "b", "B1|B2"}, {"图书分类", "小", "B1|B2"},
            {"书名", "红%梦", "B1"}, {"内容简介", "'s \"", "B1"}, {"ISBN", "8_2", "B2"}}) {
        search(field, keyword);
        EXPECT_EQ(user.column("DataGrid2", "图书编号"), found) << field;
    }
    EXPECT_EQ(user.text("LabResult"), "共找到 1 条记录");
    search("图书分类", "C2' OR '1'='1");
    user.seesInfo("没有找到你要的相关记录", "图书检索");
    EXPECT_EQ(user.text("LabResult"), "共找到 0 条记录");
}

TEST_F(WorkspaceTest, AMenuSearchSkipsSomeProposalsAndSearchesOthers)
{
    signIn("seller");
    // Taking the proposed category with Return runs no search and leaves the status text alone,
    // whereas the proposed title below is searched for and finds nothing.
    user.choose("MBSF_fenLei");
    user.press("Return");
    EXPECT_EQ(user.text("FrmMainSBar(1)"), "就绪");
    user.choose("MBSF_shuMing");
    user.press("Return");
    user.seesInfo("没有找到你要的相关记录!", "图书检索");
    user.choose("MBSF_zuoZhe");
    user.type("鲁\n");
    EXPECT_EQ(user.column("DataGrid2", "书名"), "呐喊");
    // The menu's search leaves the tab's own boxes at their prompts, and its result text has 相关 in
    // it, which the tab's search does not.
    EXPECT_EQ(user.texts({"LabResult", "ComboLeiBie", "TxtKeyWords"}), "共找到 1 条相关记录|选择分类|关键词");
}

TEST_F(WorkspaceTest, FeedbackIsStoredWithPlaceholdersAndTheWritersRole)
{
    signIn("guest", "guest");
    user.choose("Fankui");
    user.press("Alt+D");
    user.sees("请输入你的姓名!", "信息反馈");
    user.type("甲");
    user.click("SexFemail");
    user.press("Alt+D");
    user.sees("请填写反馈信息!", "信息反馈");
    user.type("很\n好");
    user.press("Alt+D");
    // The thanks are still open here, so the active window is the message and the list is found
    // through its parent.
    callOnGui([] {
        const auto* list = QApplication::activeWindow()->parentWidget()->findChild<QTableView*>("DataGrid3");
        EXPECT_EQ(list->model()->rowCount(), 1) << "the new row shows before the thanks";
    });
    user.seesInfo("感谢你的意见或建议！", "信息反馈");
    // Boxes left empty are stored as 未知, the role is that of the guest account, and the line break
    // in the text survives.
    EXPECT_EQ(sql("SELECT 姓名, 身份, 性别, 单位, 地址, 电子邮件, 反馈信息 FROM 反馈信息"),
        "甲|游客|女|未知|未知|未知|很\n好");
    EXPECT_EQ(user.column("DataGrid3", "姓名"), "甲");
    EXPECT_EQ(user.texts({"TxtName", "TxtDanWei", "TxtInfo"}), "||");
}

TEST_F(WorkspaceTest, AGuestRegistersAllOrNothingAndSignsIn)
{
    signIn("guest", "guest");
    user.choose("regMe");
    user.click("CmdRegMe");
    user.sees("请填写你所选择的会员卡号！", "会员注册");
    // The existing account is `seller`, a clerk's. Its id in capitals is refused too, so a card
    // number must differ from the staff accounts as well, and by more than case.
    user.type("SELLER\t王五\t\t工厂\t西街");
    user.click("CmdRegMe");
    user.sees("这个会员卡号已经被注册！请另选一个！", "会员注册");
    user.type("M2");

    // Registering writes to both 会员表 and Admin. With the insert into Admin refused, the member's
    // row must not stay behind either, which the comparison with `before` shows. The empty
    // `refuse` below lifts this again.
    refuse("INSERT ON Admin");
    const QString before = everything();
    user.click("CmdRegMe");
    user.sees("注册失败，请与书店人员联系！", "注册失败");
    EXPECT_EQ(everything(), before);

    refuse({});
    user.click("CmdRegMe");
    user.agrees(
        "恭喜你，注册成功！\n你的帐号和密码就是你填写的会员卡号！\n请立即登陆，更改密码！现在登陆吗？", "注册成功");
    EXPECT_EQ(sql("SELECT 会员等级, 姓名, 性别, 地址, 单位, 电话 FROM 会员表 WHERE 会员卡号 = 'M2'"),
        "☆☆☆☆☆|王五|男|西街|工厂|无");
    // The new account's password is its card number until the member changes it.
    signIn("M2", "M2");
    EXPECT_TRUE(user.isVisible("FrmMemberMain"));
}

TEST_F(WorkspaceTest, AMemberSeesThePolicyAndOnlyTheirOwnPurchases)
{
    sql("INSERT INTO 售书记录 VALUES ('B1', 1, 'M1', 1, 5, '2020-1-1.', '无', NULL), "
        "('B2', 1, 'Guest', 1, 6, '2020-1-1.', '无', NULL), ('B2', 1, 'M1', 1, 7, '2020-1-2.', '无', NULL)");
    sql("DELETE FROM 会员政策 WHERE 会员级别 = '★★★★★'");
    signIn("m1");
    user.choose("histry");
    // Of the three sales two are M1's, the later one first; the 6 belongs to Guest.
    EXPECT_EQ(user.column("DataGrid4", "实收金额"), "7|5");

    user.pick("ComboDengJi", "★★☆☆☆");
    // The row of this level was deleted above. The failed load must leave the figures of ★★☆☆☆
    // standing, and only leaving the tab and coming back brings the prompts again.
    user.pick("ComboDengJi", "★★★★★");
    user.sees("数据丢失！请与程序员联系！", "数据库错误");
    EXPECT_EQ(user.texts({"ComboJinE", "ComboDaZhe", "TxtLiPin"}), "200|0.9|无");
    user.choose("find");
    user.choose("histry");
    EXPECT_EQ(user.texts({"ComboJinE", "ComboDaZhe", "TxtLiPin"}), "金额|打折比率|无");
}

TEST_F(WorkspaceTest, ThePolicyEditorSavesOnlyTheLevelItLoaded)
{
    const QString before = everything();
    signIn("admin");
    user.choose("ZhengCe");
    user.press("Alt+K");
    user.sees("请选择会员级别！", "会员标准");
    user.pick("ComboDengJi", "★★★☆☆");
    // 1.01 is just above the highest factor allowed, 1, and 八折 is no number at all. Both get the
    // same message.
    user.fill({{"ComboJinE", "350"}, {"ComboDaZhe", "1.01"}, {"TxtLiPin", ""}});
    user.press("Alt+K");
    user.sees("该等级打折比率制定有误！", "会员标准");
    user.fill("ComboDaZhe", "八折");
    user.press("Alt+K");
    user.sees("该等级打折比率制定有误！", "会员标准");
    // The first value is one more than the upper limit, the second is not whole. The factor is now
    // valid, so that only the threshold can be refused.
    for (const char* threshold : {"1000000000", "1.5"}) {
        user.fill({{"ComboDaZhe", ".8"}, {"ComboJinE", threshold}});
        user.press("Alt+K");
        user.seesPart("不是 0 到 999999999 之间的整数", "更新错误");
    }
    // Unlike `pick`, this changes the level's text without loading its record, so the figures on
    // show still belong to ★★★☆☆ and must not be saved under ★☆☆☆☆.
    user.fill({{"ComboJinE", "350"}, {"ComboDengJi", "★☆☆☆☆"}});
    user.press("Alt+K");
    // An empty part fits any wording, so only the title is checked here.
    user.seesPart("", "更新错误");
    EXPECT_EQ(everything(), before);

    user.fill("ComboDengJi", "★★★☆☆");
    user.press("Alt+K");
    user.seesInfo("当前等级标准更新成功！", "会员政策");
    EXPECT_EQ(sql("SELECT * FROM 会员政策 WHERE 会员标准 = 350"), "★★★☆☆|350|0.8|无|无");
}

TEST_F(WorkspaceTest, ThePolicyAndTheShopProfileAreWrittenOnlyOverWhatWasShown)
{
    const QString changedMeanwhile =
        "该记录在显示之后已被其他程序修改，本次修改没有保存。\n现在显示的是它当前的内容，请核对后再修改。";
    signIn("admin");
    user.choose("ZhengCe");
    user.pick("ComboDengJi", "★★★☆☆");
    user.fill("ComboDaZhe", "0.80");
    // The save compares the stored record with the one that was shown, not just the field being
    // edited. A change to the gift is therefore enough to refuse the new factor, and the boxes are
    // then filled with the stored 0.85 and 书签.
    sql("UPDATE 会员政策 SET 赠送礼品 = '书签' WHERE 会员级别 = '★★★☆☆'");
    user.press("Alt+K");
    user.sees(changedMeanwhile, "更新错误");
    EXPECT_EQ(user.texts({"ComboDaZhe", "TxtLiPin"}), "0.85|书签");
    // Two saves in a row: after the first, the program must take its own 0.80 as the record shown,
    // or the second would be refused as a change by another program.
    for (const char* factor : {"0.80", "0.70"}) {
        user.fill("ComboDaZhe", factor);
        user.press("Alt+K");
        user.seesInfo("当前等级标准更新成功！", "会员政策");
    }
    EXPECT_EQ(sql("SELECT 打折, 赠送礼品 FROM 会员政策 WHERE 会员级别 = '★★★☆☆'"), "0.7|书签");
    sql("DELETE FROM 会员政策 WHERE 会员级别 = '★★★☆☆'");
    user.press("Alt+K");
    user.sees("数据丢失！请与程序员联系！", "数据库错误");

    user.choose("BookShop");
    user.fill("TxtShopName", "新店");
    sql("UPDATE 书店简介 SET 电话 = '999'");
    user.press("Alt+U");
    user.sees(changedMeanwhile, "数据库错误");
    EXPECT_EQ(user.text("TxtDianHua"), "999");
    EXPECT_EQ(sql("SELECT 书店名称, 电话 FROM 书店简介"), "澄岚书社|999");
}

TEST_F(WorkspaceTest, OnlyTheManagerEditsTheShopProfile)
{
    signIn("admin");
    user.choose("BookShop");
    user.fill({{"TxtShopName", "新店"}, {"TxtShouJi", ""}, {"TxtShopWeb", "网"}, {"TxtLianXiRen", ""}});
    user.press("Alt+U");
    user.sees("请输入书店的联系人！", "书店简介");
    user.type("赵");
    user.press("Alt+U");
    user.seesInfo("书店简介更新成功！", "书店简介");
    EXPECT_EQ(sql("SELECT 书店名称, 手机, 网址, 联系人 FROM 书店简介"), "新店|无|网|赵");

    logOff();
    signIn("seller");
    user.choose("BookShop");
    // For a seller the box does not take the text, so the stored name is still read from it.
    user.fill("TxtShopName", "别名");
    EXPECT_EQ(user.texts({"TxtShopName", "TxtShopWeb", "TxtLianXiRen"}), "新店|网|赵");
    EXPECT_FALSE(user.isVisible("CmdSet"));
}

TEST_F(WorkspaceTest, ACommandForTheCurrentTabReloadsItsListAndKeepsWhatWasTyped)
{
    signIn("admin");
    // The same command is given twice around the typing. The second time its tab is already
    // current, and a refill of the boxes would wipe out the 123.
    for (const auto& [command, box] :
        {std::pair{"MMadminB_lianXi", "TxtShopName"}, {"find", "ComboLeiBie"}, {"ZhengCe", "ComboJinE"}}) {
        user.choose(command);
        user.fill(box, "123");
        user.choose(command);
        EXPECT_EQ(user.text(box), "123") << box;
    }
    sql("DELETE FROM 会员表 WHERE 会员卡号 = 'M1'");
    // 会员政策 is still the current tab from the loop's last round, so this tests that the list is
    // read again although the boxes are kept.
    user.choose("ZhengCe");
    EXPECT_EQ(user.column("DataGrid4", "会员卡号"), "Guest");

    sql("ALTER TABLE 书店简介 RENAME TO lost");
    user.choose("BookShop");
    user.seesPart("no such table", "数据库错误");
    sql("ALTER TABLE lost RENAME TO 书店简介");
    user.choose("BookShop"); // boxes that could not be filled get another try
    EXPECT_EQ(user.text("TxtShopName"), "澄岚书社");
}

TEST_F(WorkspaceTest, AFailedTabLoadKeepsTheStatusTextExceptForAGuest)
{
    sql("DELETE FROM 书店简介");
    // With the profile's only row gone, the member's status stays at 就绪 while the guest's changes
    // to the tab's name in spite of the error.
    for (const auto& [id, password, status] :
        std::vector<std::array<const char*, 3>>{{"M1", "admin", "就绪"}, {"guest", "guest", "本店简介"}}) {
        signIn(id, password);
        user.choose("BookShop");
        user.seesPart("找不到所需的记录", "数据库错误");
        EXPECT_EQ(user.text("FrmMainSBar(1)"), status);
        logOff();
    }
}

} // namespace
} // namespace test
