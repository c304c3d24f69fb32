/*
 * Drives the sale, return and analysis windows by keyboard and checks the messages, the focus and
 * the rows that end up in the database. A typical test signs in, types its way to the confirmation
 * question, answers it, and then reads the tables by SQL. Many tests change or lock the database
 * between two key presses, above all while the question is open, because the posting must check
 * again what the window checked before. The place of such a statement among the key presses is
 * therefore the point of the test.
 */
#include "book/data/people.h"
#include "book/data/postings.h"
#include "tests/support/fixtures.h"

#include <QScopeGuard>

#include <atomic>
#include <thread>

namespace test {
namespace {

// The catalogue goes in before the test body runs, so a test can adjust it by SQL before it signs
// in.
class SalesTest : public ShopTest {
protected:
    SalesTest() { addCatalogue(); }

    // Types into the box that has the focus, so it depends on where the step before left it. Alt+D
    // takes the next step in both the sale and the return windows, which is why the keeper's tests
    // use this too.
    void accept(const QString& typed)
    {
        user.type(typed);
        user.press("Alt+D");
    }

    // Needs the seller's main window in front. An empty card is accepted and makes it a sale to
    // Guest.
    void beginSale(const QString& title, const QString& card)
    {
        user.press("Ctrl+M");
        accept(title);
        accept(card);
    }

    // Until this answers the question nothing is posted, so a test can put a change between the
    // last Alt+D and this call.
    void confirm() { user.agrees("确定入帐吗?", "确认入帐"); }
};

TEST_F(SalesTest, AMembersSaleByKeyboardLowersTheStockAndSetsTheLevel)
{
    sql("UPDATE Book SET 库存量 = 12");
    signIn("seller");
    EXPECT_EQ(user.column("DataGrid1", "库存量"), "12|12");
    beginSale("b1", "m1");
    // The Tab leaves the quantity box and lets the window propose: 12 x 19.9 x 0.95 = 226.86.
    user.type("12\t");
    EXPECT_EQ(user.texts({"TxtShuMing", "TxtHYXingMing", "TxtYouHui", "TxtJinE"}), "红楼梦|李四|0.95|226.86");
    // A factor typed over the member's 0.95 counts in the amount: 12 x 19.9 x 0.9 = 214.92, which
    // is also enough for the second star.
    accept(".9");
    confirm();
    user.seesInfo("恭喜您,交易成功!", "交易成功");

    const QDate today = QDate::currentDate();
    // The stored date has no leading zeros and ends in a full stop, so it is put together from
    // plain numbers here.
    EXPECT_EQ(sql("SELECT * FROM 售书记录"),
        QString("B1|12|M1|0.9|214.92|%1-%2-%3.|无|1").arg(today.year()).arg(today.month()).arg(today.day()));
    EXPECT_EQ(
        sql("SELECT 库存量, 会员等级 FROM Book, 会员表 WHERE 图书编号 = 'B1' AND 会员卡号 = 'M1'"), "0|★★☆☆☆");
    EXPECT_EQ(user.column("DataGrid1", "库存量"), "0|12") << "the catalogue in sight shows the sale at once";
    user.choose("MBSL_TJ");
    EXPECT_EQ(user.texts({"TxtNUM", "TxtMoney"}), "12|214.92");
}

TEST_F(SalesTest, WhatTheBoxesNameAtTheEndIsWhatIsSold)
{
    signIn("seller");
    user.press("Ctrl+M");
    accept("");
    user.sees("请填写图书编号！", "图书销售");
    accept("B9");
    user.sees("该图书编号不存在!", "图书销售");
    user.type("B2\t");
    // The Tab has already looked up B2. Changing the box afterwards must make Alt+D go by B1, not
    // by the title found earlier.
    user.fill("TxtBianHao", "B1");
    user.press("Alt+D");

    accept("M9");
    user.sees("该会员帐号不存在！", "选择会员");
    user.type("M1\t");
    EXPECT_EQ(user.texts({"TxtDengJi", "TxtUName"}), "★☆☆☆☆|李四");
    // Clearing the box drops the member M1 that was just shown, and the sale is stored under
    // Guest.
    user.fill("TxtCard", "");
    user.press("Alt+D");

    accept("1\t1\t15"); // the typed amount replaces the proposal
    confirm();
    user.seesInfo("恭喜您,交易成功!", "交易成功");
    EXPECT_EQ(sql("SELECT 图书编号, 会员卡号, 实收金额 FROM 售书记录"), "B1|Guest|15");
}

TEST_F(SalesTest, AProposedAmountFollowsTheQuantityAndATypedOneStays)
{
    signIn("seller");
    // Both rounds ask for 12, more than is in stock, and are then corrected to 2. The first leaves
    // the amount to the window, which follows with 2 x 19.9 = 39.8; the second types 30, which
    // must survive the correction.
    for (const char* typed : {"12\t1", "12\t1\t30"}) {
        beginSale("B1", "");
        accept(typed);
        user.sees("该类图书库存量不足,请与仓库管理员联系!", "库存不足");
        user.fill("TxtShuLiang", "2");
        user.press("Alt+D");
        confirm();
        user.seesInfo("恭喜您,交易成功!", "交易成功");
    }
    EXPECT_EQ(sql("SELECT 数量, 实收金额 FROM 售书记录 ORDER BY 流水号"), "2|39.8;2|30");
}

TEST_F(SalesTest, FullWidthIdsFindTheirTitleAndMember)
{
    signIn("seller");
    user.press("Ctrl+M");
    // Full-width letters and digits, in lower case as well: the lookup has to fold both width and
    // case to reach B1 and M1.
    user.fill("TxtBianHao", "ｂ１");
    user.press("Alt+D");
    user.fill("TxtCard", "ｍ１");
    user.press("Alt+D");
    EXPECT_EQ(user.texts({"TxtShuMing", "TxtHYXingMing"}), "红楼梦|李四");
}

TEST_F(SalesTest, ACardStoredInTwoCasesIsSoldAsTypedAndOneThatFoldsAsSeveralToNone)
{
    // Two cards to SQLite, and to every other program; one to our folding.
    ASSERT_EQ(asTheShell(filePath,
                  "INSERT INTO 会员表 (会员卡号, 会员等级, 姓名) VALUES "
                  "('Σ1', '☆☆☆☆☆', '大'), ('σ1', '☆☆☆☆☆', '小'), ('ΩA', '☆☆☆☆☆', '甲'), ('ωa', '☆☆☆☆☆', '乙')"),
        "");
    signIn("seller");
    // The text typed equals one stored card exactly, and that match decides before any folding, so
    // the sale goes to σ1 and not to Σ1.
    beginSale("B1", "σ1");
    EXPECT_EQ(user.text("TxtHYXingMing"), "小");
    accept("1\t1");
    confirm();
    user.seesInfo("恭喜您,交易成功!", "交易成功");
    EXPECT_EQ(sql("SELECT 会员卡号 FROM 售书记录"), "σ1");

    // Ωa equals neither ΩA nor ωa but folds to both. No card is chosen, and the next Alt+D is
    // refused for the same reason under another title.
    beginSale("B1", "Ωa");
    user.sees("有几条记录与“Ωa”只差字母的大小写，请按原样输入！", "检索会员信息出错");
    user.press("Alt+D");
    user.sees("有几条记录与“Ωa”只差字母的大小写，请按原样输入！", "操作失败");
    EXPECT_EQ(sql("SELECT count(*) FROM 售书记录"), "1");
}

TEST_F(SalesTest, AFailedSaleGivesItsTrueReason)
{
    signIn("seller");
    beginSale("B1", "");
    const QString tooLarge = "图书金额超出了一笔交易可以记录的范围!\n金额必须小于 1000000000.";
    // A well-formed amount that is too large is told apart from text that is no number. All the
    // boxes are filled anew in each round, so that only the amount is at fault.
    for (const auto& [amount, refusal] : {std::pair<QString, QString>{"9787020002207", tooLarge},
             {"1..5", "图书金额填写错误!"}, {".", "图书金额填写错误!"}}) {
        user.fill({{"TxtShuLiang", "1"}, {"TxtZheKou", "1"}, {"TxtSJJinE", amount}});
        user.press("Alt+D");
        user.sees(refusal, "填写金额");
        EXPECT_EQ(user.focus(), "TxtSJJinE");
    }
    user.fill("TxtSJJinE", "1");

    // The exclusive transaction keeps the sale from reading the database. The refusal comes before
    // any question, so there is no confirm() here.
    sql("BEGIN EXCLUSIVE");
    user.press("Alt+D");
    user.seesPart("锁定", "检索错误"); // the one message of this refusal
    sql("COMMIT");
    EXPECT_EQ(user.window(), "FrmSell");
}

TEST_F(SalesTest, AnAmountThatTheProgramProposesBeyondWhatCanBeRecordedIsToldAsSuch)
{
    // The price itself is just below the limit of 1000000000, and two copies take the proposal
    // past it: 2 x 999999999.9999 = 1999999999.9998.
    sql("UPDATE Book SET 定价 = 999999999.9999, 库存量 = 5 WHERE 图书编号 = 'B1'");
    // A return takes its price from the supplier's delivery, so this row prepares the second half
    // of the test.
    sql("UPDATE 进书记录 SET 单价 = 999999999.9999");
    signIn("seller");
    beginSale("B1", "");
    user.type("2\t1\t");
    EXPECT_EQ(user.text("TxtSJJinE"), "1999999999.9998");
    user.press("Alt+D");
    user.sees("图书金额超出了一笔交易可以记录的范围!\n金额必须小于 1000000000.", "填写金额");
    EXPECT_EQ(user.focus(), "TxtSJJinE");
    user.press("Esc");
    logOff();

    signIn("keeper");
    user.choose("MCangGuanB_tuiHuo");
    user.type("s1");
    user.press("Alt+G");
    accept("B1");
    accept("2");
    // The return is refused before the question is asked, and the amount that is too large stays
    // visible in its box.
    user.sees("退货金额超出了一次退货可以记录的范围!\n金额必须小于 1000000000.", "办理退货");
    EXPECT_EQ(user.text("TxtJinE"), "1999999999.9998");
    EXPECT_EQ(sql("SELECT (SELECT count(*) FROM 售书记录), (SELECT count(*) FROM 退货记录)"), "0|0");
}

TEST_F(SalesTest, ASellerDeletedOrMadeAMemberSinceTheSignInSellsNothingAndSignsInAgain)
{
    // Kept so that each round can put the account back as it was, after the round before has
    // deleted or changed it.
    const QString account = sql("SELECT 用户密码, 密码副本 FROM Admin WHERE 用户ID = 'seller'");
    const struct {
        std::function<void()> change;
        const char* told;
    } cases[] = {
        {[this] {
             book::removePerson(*file, book::People::Staff,
                 *book::findPerson(*file, book::People::Staff, "seller")); // as another copy's 员工帐号管理 does
         },
            "该帐号已经不存在，本次操作没有完成！\n请重新登录。"},
        {[this] { sql("UPDATE Admin SET 用户身份 = '会员' WHERE 用户ID = 'seller'"); },
            "该帐号的身份已被更改为会员，本次操作没有完成！\n请重新登录。"},
    };
    for (const auto& [change, told] : cases) {
        // The first case removes the person, so both rows are restored before each sign-in. IGNORE
        // leaves a staff row that is still there, and REPLACE resets the role that a case may have
        // changed.
        sql("INSERT OR IGNORE INTO 员工表 (员工帐号, 姓名) VALUES ('seller', '店员')");
        sql("INSERT OR REPLACE INTO Admin (用户ID, 用户密码, 用户身份, 密码副本) VALUES ('seller', ?, '售书员', ?)",
            {account.section('|', 0, 0), account.section('|', 1)});
        signIn("seller");
        beginSale("b1", "m1");
        user.type("1\t");
        change();
        // Taken after change(), so that the comparison covers the refused sale alone and not the
        // change to the account.
        const QString before = everything();
        accept("1");
        confirm();
        user.sees(told, "操作数据库出错 交易失败");
        // The refusal ends at the sign-in window, which is why the next round can sign in without
        // logging off.
        EXPECT_EQ(user.window(), "FrmLogIn");
        EXPECT_EQ(everything(), before);
    }
}

TEST_F(SalesTest, ALookupThatFailedSaysOnlyThatItFailed)
{
    signIn("seller");
    user.press("Ctrl+M");
    user.type("B1\t");
    // The Tab has already found B1 once. With the database locked, Alt+D has to look again and
    // fails, and the message must speak of the lock instead of claiming that the title does not
    // exist.
    sql("BEGIN EXCLUSIVE");
    user.press("Alt+D");
    user.seesPart("锁定", "图书销售");
    sql("COMMIT");
    EXPECT_EQ(user.window(), "FrmBookSell");
}

TEST_F(SalesTest, TheChecksRunInOrderAndLeaveTheFocusAtTheFault)
{
    signIn("seller");
    beginSale("B1", "");
    // Each row mends the fault of the row before and leaves the later ones in place. With quantity
    // 11 the factor is empty too, yet the stock is what is told, which fixes the order: quantity,
    // stock, factor, amount. A factor of 0 is refused and 1 is accepted.
    for (const auto& [quantity, factor, message, title, box] : std::vector<std::array<const char*, 5>>{
             {"", "", "请输入交易的数量!", "填写数量", "TxtShuLiang"},
             {"11", "", "该类图书库存量不足,请与仓库管理员联系!", "库存不足", "TxtShuLiang"},
             {"10", "", "请输入交易的实际折扣率!", "填写折扣", "TxtZheKou"},
             {"10", "0", "实际折扣率填写错误!请在 0 与 1 之间选择.", "填写折扣", "TxtZheKou"},
             {"10", "1", "请输入交易的实际金额!", "填写金额", "TxtSJJinE"},
         }) {
        user.fill({{"TxtShuLiang", quantity}, {"TxtZheKou", factor}, {"TxtSJJinE", ""}});
        user.press("Alt+D");
        user.sees(message, title);
        EXPECT_EQ(user.focus(), box);
    }
    accept("199");
    // Declining leaves the boxes and the database alone and puts the focus on the button, ready
    // for another try.
    user.declines("确定入帐吗?", "确认入帐");
    EXPECT_EQ(user.focus(), "CmdOK");
    EXPECT_EQ(sql("SELECT count(*) FROM 售书记录"), "0");
}

TEST_F(SalesTest, WhatChangesDuringTheConfirmationFailsTheSale)
{
    // This is the level M1 holds, so the card lookup already warns. The sale can still go on to
    // the question, and it is the posting that fails when it works out the new level.
    sql("DELETE FROM 会员政策 WHERE 会员级别 = '★☆☆☆☆'");
    signIn("seller");
    beginSale("B1", "M1");
    user.sees("会员政策数据丢失,请与经理联系!", "检索错误");
    accept("5\t1");
    confirm();
    user.sees("检查会员是否应升级时操作失败！", "图书销售");

    // The boxes still hold 5 copies, which the window's own check passes with 10 in stock. The
    // stock drops to 4 only while the question is open, so the posting has to catch it.
    user.press("Alt+D");
    sql("UPDATE Book SET 库存量 = 4");
    confirm();
    user.sees("该类图书库存量不足,请与仓库管理员联系!", "库存不足");

    user.fill("TxtShuLiang", "4");
    user.press("Alt+D");
    // Here the title itself goes while the question is open, and the message differs from that of
    // a short stock.
    sql("DELETE FROM Book");
    confirm();
    user.sees("图书资料丢失，请与仓库管理员联系！", "交易失败");
    EXPECT_EQ(sql("SELECT count(*) FROM 售书记录"), "0");
}

TEST_F(SalesTest, APostingRefusesAMemberOrASupplierThatWentDuringTheConfirmation)
{
    signIn("seller");
    beginSale("B1", "M1");
    accept("1\t1");
    sql("DELETE FROM 会员表 WHERE 会员卡号 = 'M1'");
    confirm();
    user.sees("该会员帐号不存在！", "选择会员");
    user.press("Esc");
    logOff();

    // Gives S2 a delivery of B1 as well, since a return is refused at the title when the supplier
    // has delivered none.
    sql("INSERT INTO 进书记录 SELECT 'S2', 图书编号, 数量, 单价, 折扣, 金额, 进书日期, 备注, NULL FROM 进书记录");
    signIn("keeper");
    user.choose("MCangGuanB_tuiHuo");
    user.type("S2");
    user.press("Alt+G");
    accept("B1");
    accept("1\t\t破损");
    sql("DELETE FROM 供应商 WHERE 供应商编号 = 'S2'");
    confirm();
    user.sees("该供应商不存在，请先选择或登记！", "选择供应商");
    user.press("Alt+C");

    user.choose("ruku");
    user.type("S1");
    user.press("Alt+G");
    user.fill("ComboPinZhong", "B1");
    user.press("Alt+G");
    user.type("1\t10\t1\t");
    user.press("Alt+D");
    sql("DELETE FROM 供应商 WHERE 供应商编号 = 'S1'");
    confirm();
    user.sees("该供应商不存在，请先选择或登记！", "选择供应商");
    // The two deliveries are the catalogue's own and the copy made above. A third would mean that
    // the refused delivery was stored, and a stock other than 10 that one of the postings had
    // touched it.
    EXPECT_EQ(sql("SELECT (SELECT count(*) FROM 售书记录), (SELECT count(*) FROM 退货记录), "
                  "(SELECT count(*) FROM 进书记录), (SELECT 库存量 FROM Book WHERE 图书编号 = 'B1')"),
        "0|0|2|10");
}

TEST_F(SalesTest, AReturnTellsOfCopiesSoldAndOfALockDuringTheConfirmation)
{
    signIn("keeper");
    user.choose("MCangGuanB_tuiHuo");
    user.type("S1");
    user.press("Alt+G");
    accept("B1");
    accept("10\t\t破损");
    // The return of 10 passed the window's check against a stock of 10; with 4 left, the posting
    // refuses it and sends the focus back to the quantity.
    sql("UPDATE Book SET 库存量 = 4"); // another copy sells six
    confirm();
    user.sees("库存不足，没有足够的图书可以退回！", "库存不足");
    EXPECT_EQ(user.focus(), "TxtShuLiang");

    user.fill("TxtShuLiang", "4");
    user.press("Alt+D");
    // The lock begins after the window's own reads, so it is the posting that meets it, and the
    // message names the lock instead of a short stock.
    sql("BEGIN EXCLUSIVE");
    confirm();
    user.seesPart("锁定", "更新失败");
    sql("COMMIT");
    EXPECT_EQ(sql("SELECT (SELECT count(*) FROM 退货记录), 库存量 FROM Book WHERE 图书编号 = 'B1'"), "0|4");
}

TEST_F(SalesTest, AReturnByKeyboardNeedsADeliveryAndEnoughStock)
{
    signIn("keeper");
    user.choose("MCangGuanB_tuiHuo");
    user.type("s1");
    user.press("Alt+G");
    accept("B2");
    user.sees("所选供应商没有该品种的相关进书记录！", "没有进货记录");
    accept("B1");
    EXPECT_EQ(user.texts({"TxtGYS", "TxtBook", "TxtJinJia"}), "北方书局|红楼梦|12");
    accept("11");
    user.sees("库存不足，没有足够的图书可以退回！", "库存不足");
    // Leading zeros are accepted and dropped: 003 is stored as 3, and the amount is 3 x 12 = 36.
    accept("003");
    user.sees("请填写退货原因.", "办理退货");
    refuse("UPDATE ON Book");
    accept("破损");
    confirm();
    user.sees("更新数据库失败!无法完成退货操作!", "更新失败");
    // Lifts the refusal. The boxes have kept their values after the failure, so Return and a new
    // confirmation are enough to post the same return.
    refuse({});
    user.press("Return");
    confirm();
    user.seesInfo("本次退货操作成功!", "操作成功");

    EXPECT_EQ(sql("SELECT 供应商编号, 图书编号, 进价, 退货数量, 金额, 退货原因, 备注 FROM 退货记录"),
        "S1|B1|12|3|36|破损|无");
    user.choose("MCGT_tuiHuo");
    EXPECT_EQ(user.column("DataGrid1", "供应商") + user.column("DataGrid1", "总金额"), "北方书局36");
    user.press("Esc");
    user.choose("MCGB_KuCun");
    // 10 - 3 = 7 for B1: the attempt that failed has taken nothing from the stock.
    EXPECT_EQ(user.column("DataGrid1", "库存量"), "7|0");
}

TEST_F(SalesTest, TheAnalysisSumsExactlyThePeriodTyped)
{
    // The sale of October checks that month 1 does not also take in month 10, whose text begins
    // with the same digit.
    sql("INSERT INTO 售书记录 SELECT column1, column2, 'Guest', 1, column3, column4, '无', NULL FROM (VALUES "
        "('B1', 1, 0.1, '2020-1-1.'), ('B1', 2, 40.2, '2020-1-15.'), ('B2', 3, 60, '2020-10-1.'), ('B1', 1, 20, '2021-1-1.'))");
    signIn("admin");
    user.choose("MAdminT_year");
    const auto totals = [this] { return user.texts({"TxtNUM", "TxtMoney", "TxtYingLi"}); };
    const auto analyse = [this](const QString& year, const QString& month, const QString& day) {
        user.fill({{"TxtYear", year}, {"TxtMonth", month}, {"TxtDay", day}});
        user.press("Alt+G");
    };
    // For 2020 the amounts are 0.1 + 40.2 + 60 = 100.3, and the profit counts B1 alone: 40.3 - 3 x
    // 12 = 4.3. On the first day one copy went for 0.1, which gives 0.1 - 12 = -11.9.
    for (const auto& [year, month, day, expected, rows] : std::vector<std::array<const char*, 5>>{
             {"2020", "", "", "6|100.3|4.3", "3|2|1"}, // B2 has no purchase price, and adds no profit
             {"2020", "1", "", "3|40.3|4.3", "2|1"},
             {"2020", "1", "1", "1|0.1|-11.9", "1"},
         }) {
        analyse(year, month, day);
        EXPECT_EQ(totals(), expected);
        EXPECT_EQ(user.column("DataGrid1", "流水号"), rows);
    }
    // A day without a month is no period and is refused, whereas 01 is accepted but finds nothing,
    // because dates are stored without leading zeros.
    analyse("2020", "", "1");
    user.sees("统计时段填写错误，无法进行统计！", "统计分析");
    analyse("2020", "01", "");
    user.seesInfo("该时段没有销售记录，或日期填写错误！", "没有记录");
    EXPECT_EQ(totals(), "0|0|0");
    user.press("Alt+F");
    EXPECT_EQ(totals(), "7|120.3|12.3");

    user.press("Esc");
    user.choose("MAdminT_Sell");
    EXPECT_EQ(user.column("DataGrid1", "书名") + user.column("DataGrid1", "总金额"), "红楼梦|呐喊60.3|60");

    // Another program's sale of "b2" and one of a title that is gone, in two cases
    sql("INSERT INTO 售书记录 SELECT column1, column2, 'Guest', 1, column3, '2021-2-2.', '无', NULL FROM (VALUES "
        "('b2', 5, 1.5), ('X9', 1, 1), ('x9', 1, 1))");
    user.press("Alt+F");
    // The case of an id does not split a title: b2 joins B2 for 3 + 5 = 8 copies and 61.5, and X9
    // and x9 share one row even though the catalogue has no such title.
    EXPECT_EQ(user.column("DataGrid1", "图书编号") + ';' + user.column("DataGrid1", "总数量") + ';'
            + user.column("DataGrid1", "总金额"),
        "B2|B1|X9;8|4|2;61.5|60.3|2");
}

// The shell wrote these out of the order of their days, whose texts sort otherwise: "2027-1-14." before
// "2027-1-4.".
TEST_F(SalesTest, APeriodListsItsSalesByDateTheLatestFirst)
{
    // The rows are numbered 1 to 8 in the order given here, and the expected lists below use these
    // numbers. Row 5 belongs to 2026 and must be in neither list.
    sql("INSERT INTO 售书记录 SELECT 'B1', 1, 'Guest', 1, 1, column1, '无', NULL FROM (VALUES ('2027-1-4.'), "
        "('2027-1-14.'), ('2027-1-1.'), ('2027-1-4.'), ('2026-12-31.'), ('2027-10-2.'), ('2027-2-1.'), ('2027-1-x.'))");
    signIn("admin");
    user.choose("MAdminT_year");
    for (const auto& [month, expected] : std::vector<std::array<const char*, 2>>{
             // A text that is no date comes last, and is listed as it is summed.
             {"", "6|7|2|4|1|3|8"},
             {"1", "2|4|1|3|8"},
         }) {
        user.fill({{"TxtYear", "2027"}, {"TxtMonth", month}, {"TxtDay", ""}});
        user.press("Alt+G");
        EXPECT_EQ(user.column("DataGrid1", "流水号"), QString(expected)) << "the later sale of a day first";
        // Each row sells one copy, so the total quantity must equal the number of rows listed,
        // including the one without a proper date.
        EXPECT_EQ(user.text("TxtNUM"), QString::number(user.column("DataGrid1", "流水号").split('|').size()));
    }
}

// Another program posts while the window reads: what it shows is of one moment.
TEST_F(SalesTest, APeriodsTotalsAreThoseOfTheSalesListed)
{
    const QString today = book::saleDateText(QDate::currentDate());
    // One sale is there from the start, because splitting an empty text would still give one
    // element and count a row that does not exist.
    sql("INSERT INTO 售书记录 VALUES ('B1', 1, 'Guest', 1, 50, ?, '无', NULL)", {today});
    const auto refreshes = [&](const QString& window) {
        user.choose(window);
        std::atomic<bool> done = false;
        std::thread otherProgram([&] {
            // The thread opens a connection of its own, so its sales arrive between the window's
            // reads as those of another program would.
            db::Database other(filePath, book::databaseFormat);
            while (!done) {
                other.run("INSERT INTO 售书记录 VALUES ('B1', 1, 'Guest', 1, 50, ?, '无', NULL)", {today});
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        // Stops and joins the thread however the block is left. Destroying a thread that is still
        // joinable would end the whole test program.
        const auto stop = qScopeGuard([&] {
            done = true;
            otherProgram.join();
        });
        for (int refresh = 0; refresh < 20; ++refresh) {
            user.press("Alt+F");
            // A row locked while it is painted shows empty, and is counted all the same.
            const qsizetype listed = user.column("DataGrid1", "实收金额").split('|').size();
            // Each sale is one copy for 50, so n rows must show n and 50 x n. Totals read at
            // another moment than the list would differ by the sales that came in between.
            EXPECT_EQ(
                user.texts({"TxtNUM", "TxtMoney"}), QString::number(listed) + '|' + QString::number(50 * listed));
        }
    };
    signIn("seller");
    refreshes("MBSL_TJ");
    user.press("Esc");
    logOff();
    signIn("admin");
    refreshes("MAdminT_year");
    user.press("Esc");
}

TEST_F(SalesTest, ATotalBeyondTheMoneyTypeFailsTheAnalysisAndShowsNoNumber)
{
    // B1's purchase price of 12 times this quantity leaves 64 bits; so does the sum of the two quantities.
    sql("INSERT INTO 售书记录 VALUES ('B1', 1000000000000000, 'Guest', 1, 1, '2020-1-1.', '无', NULL)");
    signIn("admin");
    user.choose("MAdminT_year");
    const QString failure = "统计失败，合计超出了可以计算的范围。";
    // The window sums up as soon as it opens, so the failure shows before any period is typed.
    user.sees(failure, "检索数据库出错");
    user.fill({{"TxtYear", "2020"}, {"TxtMonth", ""}, {"TxtDay", ""}});
    user.press("Alt+G");
    user.sees(failure, "检索数据库出错");
    // Not a single digit 0 may stand in the boxes, so neither a total of zero nor part of an
    // overflowed sum can pass for a result.
    EXPECT_THAT(
        user.texts({"TxtNUM", "TxtMoney", "TxtYingLi"}).toStdString(), testing::Not(testing::HasSubstr("0")));

    // Whole numbers whose sum alone leaves 64 bits, of a title without a purchase price.
    sql("INSERT INTO 售书记录 VALUES ('X9', 9000000000000000000, 'Guest', 1, 1, '2020-1-2.', '无', NULL)");
    // Each quantity fits in a signed 64-bit number, whose limit is about 9.22 x 10^18, but the two
    // together make 18 x 10^18.
    sql("INSERT INTO 售书记录 VALUES ('X9', 9000000000000000000, 'Guest', 1, 1, '2020-1-3.', '无', NULL)");
    user.press("Alt+G");
    user.sees(failure, "检索数据库出错");

    // The same rule in the window that sums each title's sales.
    user.press("Esc");
    user.choose("MAdminT_Sell");
    user.sees(failure, "检索数据库出错");
}

} // namespace
} // namespace test
