/*
 * Drives the lending window as a user would, by typing, clicking and reading messages, and then
 * checks the loan table itself. The fixture adds the stock, signs in and opens "bookborrow", so a
 * test body starts on that window. Several tests run SQL behind the open window, so that what it
 * displays no longer matches the table when the next button is clicked.
 */
#include "tests/support/fixtures.h"

namespace test {
namespace {

class LendingTest : public LibraryTest {
protected:
    LendingTest()
    {
        addStock();
        signIn();
        user.choose("bookborrow");
    }

    // Leaves the reader number alone, so the test must enter it first. An empty string leaves a
    // slot blank.
    void lend(const QString& first, const QString& second, const QString& third)
    {
        user.fill({{"txt_bookid(1)", first}, {"txt_bookid(2)", second}, {"txt_bookid(3)", third}});
        user.click("Cmdjieyue");
    }

    // Rows are joined with ";" and columns with "|": "1|1;1|3" means reader 1 holds books 1 and 3.
    // No loans gives "".
    QString loans() { return sql("SELECT USER_ID, BOOK_ID FROM 借阅信息"); }
    // Blank boxes keep their separators, so three empty ones read "||".
    QString returnBoxes() { return user.texts({"txt_bookid(4)", "txt_bookid(5)", "txt_bookid(6)"}); }
};

TEST_F(LendingTest, AReaderGetsThreeBooksAndReturnsExactlyTheTickedCopy)
{
    user.type("1\n");
    EXPECT_EQ(user.text("lbl_msg(0)"), "该读者已借阅数量=0");
    user.type("1\t2");
    user.click("Cmdjieyue");
    user.seesPlain("OK");

    user.clickTab("SSTab1", 0);
    user.fill("txt_bookid(3)", "3"); // beside two copies of one title
    user.click("Cmdjieyue");
    user.seesPlain("OK");
    EXPECT_EQ(returnBoxes(), "红楼梦|红楼梦|一部书名长过十个字的小说史");
    EXPECT_EQ(user.focus(), "Cmdguihuan");

    user.clickTab("SSTab1", 0);
    user.click("cmdjy_clear");
    lend("4", "", "");
    user.seesPlain("该读者的借阅数量已满，请归还后再借");

    user.click("Cmdjy_search");
    // Loaded slots start ticked, so these clicks untick 1 and 3. Only book 2 goes back, and its
    // slot empties without the third moving up.
    user.click("Check1(1)");
    user.click("Check1(3)");
    user.click("Cmdguihuan");
    EXPECT_EQ(loans(), "1|1;1|3");
    EXPECT_EQ(returnBoxes(), "红楼梦||一部书名长过十个字的小说史");
}

TEST_F(LendingTest, AManagerDeletedOrStrippedSinceTheSignInLendsNothingAndSignsInAgain)
{
    for (const char* change :
        {"DELETE FROM 管理员 WHERE MANAGER_ID = 'admin'", "UPDATE 管理员 SET MANAGER_BOOK = 0"}) {
        SCOPED_TRACE(change);
        const QString stored = sql("SELECT * FROM 管理员 WHERE MANAGER_ID = 'admin'");
        // The reader is looked up before the manager's row changes, so the refusal has to come
        // from the lending step.
        user.type("1\n");
        sql(change);
        lend("1", "", "");
        user.sees(QString(change).startsWith("DELETE") ? "该管理员已经不存在，本次操作没有完成！\n请重新登录。"
                                                       : "该管理员的权限已被更改，本次操作没有完成！\n请重新登录。",
            "Pavrel", Icon::Critical);
        EXPECT_EQ(user.window(), "frmLogin");
        EXPECT_EQ(loans(), "");
        // The UPDATE pass leaves the row in place, so it is removed before the saved copy goes in.
        // The next pass needs the original rights again.
        sql("DELETE FROM 管理员 WHERE MANAGER_ID = 'admin'");
        const QStringList fields = stored.split('|');
        sql("INSERT INTO 管理员 (MANAGER_ID, MANAGER_NAME, MANAGER_PASS, MANAGER_USER, MANAGER_BOOK, MANAGER_PHOTO) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {fields[0], fields[1], fields[2], fields[3].toLongLong(), fields[4].toLongLong(), fields[5]});
        signIn();
        user.choose("bookborrow");
    }
}

TEST_F(LendingTest, FullWidthNumbersFindTheirReaderAndBook)
{
    user.fill("txt_userid(0)", "１");
    user.press("Return");
    EXPECT_EQ(user.text("lbl_msg(0)"), "该读者已借阅数量=0");
    lend("４", "", "");
    user.seesPlain("OK");
    EXPECT_EQ(loans(), "1|4");
}

TEST_F(LendingTest, OneFaultLendsNothing)
{
    sql("INSERT INTO 借阅信息 VALUES ('2', '5', '2020-02-02')");
    // The trailing space makes the number unknown. It stays in the box during the next four
    // attempts, yet book faults are reported first, which shows that the reader is checked last.
    user.type("1 \n");
    user.seesPlain("读者编号不存在，请重新输入");
    lend("1", "", "1");
    user.seesPlain("请不要重复借阅图书");
    // Book 5 is already lent and 9 doesn't exist; the unknown number wins, though it stands in a
    // later slot.
    lend("5", "1", "9");
    user.sees("图书编号错误，请重新输入", "Pavrel", Icon::Critical);
    EXPECT_EQ(user.focus(), "txt_bookid(3)");
    lend("1", "5", "2");
    user.seesPlain("该图书已借阅，请选择其它图书");
    EXPECT_EQ(user.focus(), "txt_bookid(2)");
    lend("1", "2", "");
    user.seesPlain("读者编号不存在，请重新输入");

    user.type("1");
    // Only book 2 is refused, while book 1 is acceptable. The final "2|5" shows that one failed
    // insert leaves neither loan behind.
    refuse("INSERT ON 借阅信息 WHEN new.BOOK_ID = '2'");
    user.click("Cmdjieyue");
    user.seesPart("refused", "Pavrel", Icon::Critical);
    EXPECT_EQ(loans(), "2|5");
}

TEST_F(LendingTest, AReturnNamesTheBooksReturnedMeanwhileAndReturnsTheRest)
{
    sql("INSERT INTO 借阅信息 VALUES ('1', '1', '2020-02-02'), ('1', '4', '2020-02-02'), ('1', '5', '2020-02-02'),"
        " ('2', '2', '2020-02-02')");
    user.clickTab("SSTab1", 1);
    user.fill("txt_userid(1)", "1");
    user.press("Return");
    // Books 4 and 5 vanish after the slots were loaded. The message names both, and book 1 is
    // still returned.
    sql("DELETE FROM 借阅信息 WHERE BOOK_ID IN ('4', '5')");
    user.click("Cmdguihuan");
    user.seesPlain("以下图书在此之前已经归还：\n几何\n代数");
    EXPECT_EQ(loans(), "2|2");
    EXPECT_EQ(returnBoxes(), "||");
}

TEST_F(LendingTest, EveryLoanThatAnotherProgramGaveIsListedAndReturned)
{
    sql("INSERT INTO 借阅信息 VALUES ('1', '1', '2020-02-02'), ('1', '3', '2020-02-03'), ('1', '4', '2020-02-04'),"
        " ('1', '5', '2020-02-05')");
    user.type("1\n");
    EXPECT_EQ(user.text("lbl_msg(1)"), "该读者的借阅数量已满，请归还后再借");
    EXPECT_EQ(user.texts({"txt_bookid(4)", "txt_bookid(5)", "txt_bookid(6)", "txt_bookid(7)", "lbl_lenddate(7)"}),
        "红楼梦|一部书名长过十个字的小说史|几何|代数|2020-02-05");
    EXPECT_TRUE(user.isVisible("Check1(4)"));
    // Unticks book 1, so the other three go back, including the one in slot 7.
    user.click("Check1(1)");
    user.click("Cmdguihuan");
    EXPECT_EQ(loans(), "1|1");

    user.click("cmdgh_search");
    EXPECT_EQ(user.text("lbl_msg(1)"), "该读者已借阅数量=1");
    EXPECT_FALSE(user.isVisible("txt_bookid(7)")) << "a slot beyond three goes with its reader";
}

TEST_F(LendingTest, SlotsThatAreNoLongerThisReadersLoansReturnNothing)
{
    sql("INSERT INTO 借阅信息 VALUES ('1', '1', '2020-02-02'), ('2', '2', '2020-02-02')");
    user.clickTab("SSTab1", 1);
    user.fill("txt_userid(1)", "1");
    user.press("Return");
    // No Return follows, so the slots still show reader 1's book beside reader 2's number.
    user.fill("txt_userid(1)", "2");
    user.click("Cmdguihuan");
    EXPECT_EQ(loans(), "1|1;2|2");
    EXPECT_EQ(user.text("lbl_msg(1)"), "该读者已借阅数量=1");
}

TEST_F(LendingTest, TheLoanOfADeletedBookIsReturnedFromTheList)
{
    // Book 77 has no title in stock: the slots show its number instead, and the list leaves the
    // title blank.
    sql("INSERT INTO 借阅信息 VALUES ('1', '1', '2020-02-02'), ('1', '77', '2020-03-03')");
    user.type("1\n");
    EXPECT_EQ(user.texts({"txt_bookid(1)", "txt_bookid(2)", "lbl_lenddate(2)"}), "红楼梦|77|2020-03-03");
    user.clickTab("SSTab1", 2);
    EXPECT_EQ(user.column("MSHFlexGrid1", "图书名称"), "红楼梦|");
    // Rows count from zero, so this is the loan of book 77.
    user.doubleClickRow("MSHFlexGrid1", 1);
    EXPECT_EQ(returnBoxes(), "77||");
    user.click("Cmdguihuan");
    EXPECT_EQ(loans(), "1|1");
}

TEST_F(LendingTest, ALoanReturnedMeanwhileIsToldWhenItIsDoubleClicked)
{
    sql("INSERT INTO 借阅信息 VALUES ('1', '1', '2020-02-02'), ('2', '4', '2020-03-03')");
    user.clickTab("SSTab1", 2);
    sql("DELETE FROM 借阅信息 WHERE BOOK_ID = '4'");
    // The list still shows the deleted loan. The double click reports it, drops the row and fills
    // no return slot.
    user.doubleClickRow("MSHFlexGrid1", 1);
    user.seesPlain("以下图书在此之前已经归还：\n几何");
    EXPECT_EQ(user.column("MSHFlexGrid1", "图书编号"), "1");
    EXPECT_EQ(returnBoxes(), "||");
}

} // namespace
} // namespace test
