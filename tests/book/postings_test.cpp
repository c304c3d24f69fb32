/*
 * Calls the posting functions for deliveries, sales and returns directly, without the windows, and
 * checks what they store, refuse and add up. The fixture puts in the catalogue before each test,
 * and its helpers fill a posting with valid values, so that a test varies only the number it is
 * about. Results are read back by SQL, or by comparing everything() before and after where nothing
 * may change.
 */
#include "book/data/postings.h"
#include "book/data/statistics.h"
#include "tests/support/fixtures.h"

namespace test {
namespace {

using namespace book;

class PostingsTest : public ShopTest {
protected:
    PostingsTest() { addCatalogue(); }

    void stockIn(const QString& quantity, const QString& price = "9", const QString& amount = "9")
    {
        postStockIn(*file, {"S2", "B1", quantity, price, "1", amount, "无"});
    }
    void sell(const QString& quantity, const QString& amount = "500", const QString& card = "M1")
    {
        postSale(*file, {"B1", quantity, card, "1", amount, "无"});
    }
    void giveBack(const QString& quantity, const QString& amount = "9")
    {
        postReturn(*file, {"S1", "B1", "12", quantity, amount, "破损", "无"});
    }
    QString level() { return sql("SELECT 会员等级 FROM 会员表 WHERE 会员卡号 = 'M1'"); }
};

TEST_F(PostingsTest, AnyFailedWriteUndoesThePosting)
{
    const QString before = everything();
    // The writes of a posting are refused one after another. If an earlier write survived, such as
    // the delivery row when the stock update fails, the comparison at the end would show it.
    for (const char* write : {"INSERT ON 进书记录", "UPDATE ON Book", "UPDATE ON 图书进价表"}) {
        refuse(write);
        EXPECT_THROW(stockIn("1"), db::Error) << write;
    }
    for (const char* write : {"INSERT ON 售书记录", "UPDATE ON Book", "UPDATE ON 会员表"}) {
        refuse(write);
        EXPECT_THROW(sell("1"), db::Error) << write;
    }
    for (const char* write : {"INSERT ON 退货记录", "UPDATE ON Book"}) {
        refuse(write);
        EXPECT_THROW(giveBack("1"), db::Error) << write;
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(PostingsTest, UnsoundNumbersStoreNothingButZeroPasses)
{
    const QString before = everything();
    for (const char* quantity : {"-5", "1.5", "40000", "1..5"}) {
        EXPECT_THROW(stockIn(quantity), db::Error) << quantity;
        EXPECT_THROW(sell(quantity), db::Error) << quantity;
        EXPECT_THROW(giveBack(quantity), db::Error) << quantity;
    }
    for (const char* money : {"-1", "9787020002207", "1..5"}) {
        EXPECT_THROW(stockIn("1", money), db::Error) << money;
        EXPECT_THROW(stockIn("1", "9", money), db::Error) << money;
        EXPECT_THROW(sell("1", money), db::Error) << money;
        EXPECT_THROW(giveBack("1", money), db::Error) << money;
    }
    // B1 has 10 copies in stock, so 11 is a well-formed number that fails on the stock alone.
    EXPECT_THROW(sell("11"), db::Error);
    EXPECT_THROW(giveBack("11"), db::Error);
    EXPECT_EQ(everything(), before);

    // A delivery of zero copies leaves the stock at 10 but still records its price of 9.
    stockIn("0");
    sell("0");
    giveBack("0");
    EXPECT_EQ(sql("SELECT 库存量, 进价 FROM Book JOIN 图书进价表 USING (图书编号)"), "10|9");
}

TEST_F(PostingsTest, TheLevelFollowsTheRoundedTotalAndTheCurrentThresholds)
{
    // The amounts add up across the loop: 1 + 198.4999 = 199.4999 rounds to 199 and keeps one
    // star, then 0.0001 more makes 199.5, which rounds to 200 and earns the second.
    for (const auto& [amount, expected] :
        {std::pair{"1", "★☆☆☆☆"}, {"198.4999", "★☆☆☆☆"}, {"0.0001", "★★☆☆☆"}, {"40000", "★★★★★"}}) {
        sell("0", amount);
        EXPECT_EQ(level(), expected) << amount;
    }
    sql("UPDATE 会员政策 SET 会员标准 = 50000 WHERE 会员标准 > 300");
    // Even a sale of nothing works the level out again, so raised thresholds can lower it.
    sell("0", "0");
    EXPECT_EQ(level(), "★★★☆☆");

    sql("DELETE FROM 会员政策 WHERE 会员标准 = 100");
    EXPECT_THROW(sell("1"), LevelUpdateFailed);
    // The gap in the policy stops the sale to M1 but not one to Guest, whose level stays without
    // stars.
    sell("1", "999", "Guest");
    EXPECT_EQ(sql("SELECT 会员等级 FROM 会员表 WHERE 会员卡号 = 'Guest'"), "☆☆☆☆☆");
}

TEST_F(PostingsTest, TheReturnPriceIsThatSuppliersLatest)
{
    stockIn("1", "8");
    stockIn("1", "7");
    EXPECT_EQ(purchasePrice(*file, "S1", "B1"), "12");
    EXPECT_EQ(purchasePrice(*file, "S2", "B1"), "7");
    // S3 has delivered no B1, so the latest price from another supplier is given; B2 has none, and
    // the result is empty.
    EXPECT_EQ(purchasePrice(*file, "S3", "B1"), "7");
    EXPECT_FALSE(purchasePrice(*file, "S1", "B2"));
}

TEST_F(PostingsTest, ManySmallAmountsAddUpExactly)
{
    sql("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
        "INSERT INTO 售书记录 SELECT 'B1', 1, 'Guest', 1, 18.9051, '2020-1-1.', '无', NULL FROM n");
    // 30000 x 18.9051 is exactly 567153, and less 30000 x 12 for the purchases leaves 207153. Sums
    // in binary fractions could drift from these.
    for (const Period& period : {Period::allTime(), Period::typed("2020", "", "")}) {
        const SalesTotals totals = totalsIn(*file, period);
        EXPECT_EQ(totals.amount.text(), "567153");
        EXPECT_EQ(totals.profit.text(), "207153");
    }
    EXPECT_EQ(sql("SELECT 总数量, 总金额 FROM 售书统计"), "30000|567153");
}

} // namespace
} // namespace test
