/*
 * Drives the library's book windows as a clerk would and compares what they show with what the
 * database holds. The tests cover registering, searching, editing, deleting and printing books.
 * The fixture has five books in stock and a signed-in user before each test begins. Many tests
 * change the database by a direct statement while a window or question is open, which stands for
 * another copy of the program working at the same time. A few call the price parser, the numbering
 * or the report directly, where the windows would only get in the way.
 */
#include "pavrel/books/book_report.h"
#include "pavrel/data/books.h"
#include "platform/ui/fields.h"
#include "tests/support/fixtures.h"

#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <limits>

#include <sys/resource.h>

namespace test {
namespace {

class BooksTest : public LibraryTest {
protected:
    BooksTest()
    {
        addStock();
        signIn();
    }

    // The numbers come joined by a bar in the order of the grid, so a comparison checks the
    // sorting as well as the selection.
    QString listed() { return user.column("MSHFlexGrid1", "图书编号"); }

    // The date is set as a property, without keystrokes, which gives a test a known date to start
    // from. The arguments are captured by value, so the action doesn't depend on the caller's
    // variables.
    static void setDate(const QString& picker, QDate date)
    {
        actOnGui([=] { User::find(picker).setProperty("date", date); });
    }
};

TEST(Prices, TakeCommasOnlyBetweenGroupsOfThreeDigits)
{
    for (const auto& [text, value] :
        {std::pair{"1,250", 1250.0}, {" 12,345,678.5 ", 12'345'678.5}, {"1250", 1250.0}})
        EXPECT_EQ(pavrel::parsePrice(text), value) << text;
    // A comma can also be meant as a decimal sign, and taking 12,50 for 1250 would be a costly
    // error. Such text is refused and not guessed at. Even 0,125 is refused, although three digits
    // follow its comma, because no whole number is grouped with a leading 0.
    for (const char* text :
        {"12,5", "12,50", "0,125", "1,2345", "1234,567", ",125", "125,", "1.250,5", "1,250.1,2"})
        EXPECT_FALSE(pavrel::parsePrice(text)) << text;
}

TEST_F(BooksTest, ABookIsCheckedAndNumberedPastEveryLoan)
{
    // The stock ends at book 5, but a loan still names book 9. A new book numbered 6 would sooner
    // or later reach 9 and inherit that loan, so the numbering starts past it, at 10.
    sql("INSERT INTO 借阅信息 VALUES ('1', '9', '2020-02-02')");
    user.choose("bookregedit");
    user.type("诗经\t诗\n");
    user.seesPlain("请输入图书价格");
    user.type("x\t佚名\t古籍社");
    setDate("DTPicker1", QDate::currentDate());
    user.press("Return");
    user.seesPlain("出版日期错误");
    setDate("DTPicker1", QDate(2000, 1, 2));

    // The rows run in the order of the checks. The last price passes, since its extra digits are
    // zeros and 1.2300 is stored as 1.23, and so the message is already about the registration
    // date.
    for (const auto& [price, message] :
        {std::pair{"x", "图书价格有误，请输入正确的价格"}, {"-1", "图书价格有误，请输入正确的价格"},
            {"1.234", "图书价格只保留两位小数"}, {"1.2300", "登记日期错误"}}) {
        user.fill({{"txt_book(4)", price}, {"txt_book(8)", "昨天"}});
        user.press("Return");
        user.seesPlain(message);
    }
    user.type("2020-3-4\n");
    user.seesPlain("添加成功");
    EXPECT_EQ(
        sql("SELECT * FROM 图书信息 WHERE BOOK_ID = '10'"), "10|诗经|诗|2000-01-02|1.23|佚名|古籍社||2020-03-04");
    // After a success the form is ready for the next book: the number has moved on to 11, the
    // title is empty and the date is back at its start.
    EXPECT_EQ(user.texts({"txt_book(0)", "txt_book(1)", "DTPicker1"}), "11||1900-01-01");
}

TEST_F(BooksTest, EveryOptionAndTheTreeSearch)
{
    // Without the table, the window has to build the categories from the books themselves and
    // store them again, which the comparison after the opening shows.
    sql("DROP TABLE BOOK_SORT");
    user.choose("booksearch");
    EXPECT_EQ(user.items("TreeView1"), "所有|小说|小说史|数学");
    EXPECT_EQ(sql("SELECT * FROM BOOK_SORT"), "小说;小说史;数学");
    user.press("Return");
    user.seesPlain("请输入关键字");
    // The keyword is judged in steps: an empty one first, then a missing search option, and the
    // foreign wildcard only once an option is chosen.
    user.type("红?\n");
    user.seesPlain("请选择查询选项");
    user.press("Down");
    user.press("Return");
    user.seesPlain("通配符请用%表示");

    // Prices are matched as text. Book 1 costs 10 and is found by 1, but not by 10. with a point,
    // which its text doesn't contain.
    for (const auto& [option, keyword, found] : std::vector<std::array<const char*, 3>>{{"图书编号", "4", "4"},
             {"图书名称", "%小说", "3"}, {"图书类别", "数", "4|5"}, {"价格范围", "1", "1|2|3"},
             {"价格范围", "10.", "2"}, {"作者", "雪", ""}, {"出版社", "人文", "1|2"}}) {
        user.pick("Combo1", option);
        user.fill("Text1", keyword);
        user.press("Return");
        EXPECT_EQ(listed(), found) << option;
    }
    setDate("DTPicker1", QDate(2010, 10, 10));
    setDate("DTPicker2", QDate(2020, 1, 2));
    // Both options use the same two dates but look at different columns, so different books must
    // appear.
    for (const auto& [option, found] : {std::pair{"出版日期", "4|5"}, {"登记日期", "1|2"}}) {
        user.pick("Combo1", option);
        user.press("Alt+S");
        EXPECT_EQ(listed(), found) << option;
    }
    // Row 1 is the category 小说, and the listing also contains book 3, whose category 小说史 only
    // begins with it. Going up one row selects all books.
    user.clickRow("TreeView1", 1);
    EXPECT_EQ(listed() + user.text("StatusBar1(3)"), "1|2|3共有图书3本满足条件");
    user.press("Up");
    EXPECT_EQ(listed(), "1|2|3|4|5");
}

TEST_F(BooksTest, ADateIsTakenAsTypedAndEachFieldOnlyAsADateHasIt)
{
    user.choose("bookregedit");
    user.type("诗经\t诗");
    // A day that the month is too short for shortens before the user's eyes.
    for (const auto& [typed, shown] :
        {std::pair{"1999-12-31", "1999-12-31"}, {"2004-2-9", "2004-02-09"}, {"20010131", "2001-01-31"},
            {"2000-2\t", "2000-02-29"}, {"1600\t2\t29", "1600-02-29"}, {"2000-1-1", "2000-01-01"}}) {
        // The second pass enters the month field and selects everything before typing. The typed
        // date must still begin with the year, just as it does when the year field is entered
        // directly.
        for (const bool selectsAll : {false, true}) {
            user.click("txt_book(2)");
            user.type(selectsAll ? "\t\t" : "\t");
            if (selectsAll)
                user.press("Ctrl+A");
            // The closing tab has to leave the date box, which the check of the focus confirms.
            // For the row that already ends in a tab, the first tab moves to the day and this one
            // moves out.
            user.type(typed + QString("\t"));
            EXPECT_EQ(user.text("DTPicker1"), shown) << typed;
            EXPECT_EQ(user.focus(), "txt_book(4)");
        }
    }
    // A field only begun is left by no key, and stays in sight until it is finished.
    user.type("1\t佚名\t古籍社");
    user.press("Shift+Backtab", 3);
    // A year of 20 lies below 100, so neither the tab nor the confirmation accepts it. The box
    // goes on showing it as typed, and the clerk can see what is wrong.
    user.type("20\t");
    EXPECT_EQ(user.focus(), "DTPicker1");
    user.press("Alt+O");
    user.seesPlain("出版日期错误");
    EXPECT_EQ(user.text("DTPicker1"), "20-01-01");
    user.type("1999");
    // The text is read before Return, since a stored book clears the form. Comparing it with the
    // stored value shows that the clerk saw the very date that was saved.
    const QString seen = user.text("DTPicker1");
    user.press("Return");
    user.seesPlain("添加成功");
    EXPECT_EQ(seen + '|' + sql("SELECT BOOK_DATE FROM 图书信息 WHERE BOOK_ID = '6'"), "1999-01-01|1999-01-01");
}

// For a clerk who types from a page and does not look at each digit.
TEST_F(BooksTest, ADigitThatWouldMakeNoDateIsRefusedInWords)
{
    user.choose("bookregedit");
    user.type("诗经\t诗");
    // The third column is what stands after the refused digit. In 20030229 the day already holds
    // 2, and the 9 would make 29, which February 2003 doesn't have, so the box stays at
    // 2003-02-02. In 200313 the 3 would make month 13, and the month stays 01.
    for (const auto& [typed, message, shown] :
        std::vector<std::array<const char*, 3>>{{"20030229", "2003年2月只有28天，请输入正确的日期", "2003-02-02"},
            {"200313", "月份应在1到12之间，请输入正确的日期", "2003-01-01"},
            {"2000\t20", "月份应在1到12之间，请输入正确的日期", "2000-02-01"},
            {"2000-4-31", "2000年4月只有30天，请输入正确的日期", "2000-04-03"},
            {"00", "年份应在100到9999之间，请输入正确的日期", "0-01-01"},
            {"2000-1-00", "日应在1到31之间，请输入正确的日期", "2000-1-0"}}) {
        // Each row starts from the same date, so the parts of the result that were not typed are
        // known.
        setDate("DTPicker1", QDate(1900, 1, 1));
        user.click("txt_book(2)");
        user.type("\t" + QString(typed));
        user.seesPlain(message);
        EXPECT_EQ(user.text("DTPicker1"), shown) << typed;
        EXPECT_EQ(user.focus(), "DTPicker1") << typed;
    }
    // A field only begun is finished where it was left.
    user.type("1");
    EXPECT_EQ(user.text("DTPicker1"), "2000-01-1");
    // Told, the clerk types the day again.
    setDate("DTPicker1", QDate(1900, 1, 1));
    user.click("txt_book(2)");
    user.type("\t20030229");
    user.seesPlain("2003年2月只有28天，请输入正确的日期");
    // After the message the day starts afresh: 28 replaces the 2 that had been accepted and isn't
    // appended to it.
    user.type("28\t1\t佚名\t古籍社\n");
    user.seesPlain("添加成功");
    EXPECT_EQ(sql("SELECT BOOK_DATE FROM 图书信息 WHERE BOOK_ID = '6'"), "2003-02-28");
}

TEST_F(BooksTest, ADateThatArrivesWholeReplacesTheWholeDateOrIsRefusedWhole)
{
    user.choose("bookregedit");
    user.type("诗经\t诗\t");
    const auto editor = [] {
        return User::find("DTPicker1").findChild<QLineEdit*>({}, Qt::FindDirectChildrenOnly);
    };
    const auto copy = [](const QString& text) {
        actOnGui([text] { QGuiApplication::clipboard()->setText(text); });
    };
    // The answer of the last drop is kept outside the route, so that the loop can check it after
    // the message was dealt with.
    Qt::DropAction dropAnswer = Qt::IgnoreAction;
    // A whole date can reach the box in four ways, and each goes through different code of the
    // toolkit. Running the same table over all of them shows that they obey one rule.
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> routes{
        {"keys",
            [&](const QString& text) {
                copy(text);
                user.press("Ctrl+V");
            }},
        {"menu",
            [&](const QString& text) {
                copy(text);
                user.click("DTPicker1", Qt::RightButton);
                actOnGui([] {
                    auto& menu = dynamic_cast<QMenu&>(*QApplication::activePopupWidget());
                    // The action is found by the beginning of its label, since a shortcut may
                    // follow it. Triggering it from code doesn't close the menu, so that is done
                    // separately.
                    for (QAction* action : menu.actions())
                        if (action->text().startsWith("粘贴"))
                            action->trigger();
                    menu.close();
                });
            }},
        {"drop",
            [&](const QString& text) {
                actOnGui([&] {
                    QLineEdit* box = editor();
                    QMimeData content;
                    content.setText(text);
                    const QPoint end(box->width() - 2, box->height() / 2);
                    // The source offers to copy or to move. The test later expects a copy, because
                    // a move would let the source delete its own text.
                    const auto actions = Qt::CopyAction | Qt::MoveAction;
                    QDragEnterEvent enter(end, actions, &content, Qt::LeftButton, {});
                    QDropEvent drop(end, actions, &content, Qt::LeftButton, {});
                    QCoreApplication::sendEvent(box, &enter);
                    QCoreApplication::sendEvent(box, &drop);
                    dropAnswer = drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
                });
            }},
        {"input method",
            [](const QString& text) {
                actOnGui([text] {
                    QInputMethodEvent commit;
                    commit.setCommitString(text);
                    QCoreApplication::sendEvent(&User::find("DTPicker1"), &commit);
                });
            }},
    };
    for (const auto& [route, bring] : routes) {
        // The first date to arrive lies in February while the box holds a 31st. If the parts were
        // replaced one at a time, the box would pass through 31 February and could change the day
        // on the way.
        setDate("DTPicker1", QDate(2015, 12, 31));
        QString held = "2015-12-31";
        // An empty second column marks a refusal. Blanks around the date, slashes and dates
        // without separators are accepted. A line break inside the date is refused, and the
        // message shows it as a blank.
        for (const auto& [arriving, taken, message] :
            std::vector<std::array<QString, 3>>{{"2015-02-03", "2015-02-03", {}}, {"2014-11-22", "2014-11-22", {}},
                {" 2015-03-04\r\n", "2015-03-04", {}}, {"\t2016/7/8\u3000", "2016-07-08", {}},
                {"20170102", "2017-01-02", {}}, {"2015-03-\n04", {}, "“2015-03- 04”不是日期，请输入正确的日期"},
                {"2003-02-29", {}, "2003年2月只有28天，请输入正确的日期"},
                {"2003-13-01", {}, "月份应在1到12之间，请输入正确的日期"},
                {"99-01-01", {}, "年份应在100到9999之间，请输入正确的日期"},
                {"2015-03-04-05", {}, "“2015-03-04-05”不是日期，请输入正确的日期"},
                {"二〇一五年三月四日", {}, "“二〇一五年三月四日”不是日期，请输入正确的日期"}}) {
            bring(arriving);
            if (!message.isEmpty())
                user.seesPlain(message);
            // A refused text must change nothing, so the box is then expected to hold the last
            // date that was taken, not the one that the route began with.
            held = taken.isEmpty() ? held : taken;
            EXPECT_EQ(user.text("DTPicker1"), held) << route << ' ' << arriving.toStdString();
            // The route is a plain character pointer, so it is compared as a string_view.
            // Comparing the pointers would compare addresses.
            if (route == std::string_view("drop")) {
                EXPECT_EQ(dropAnswer, taken.isEmpty() ? Qt::IgnoreAction : Qt::CopyAction)
                    << arriving.toStdString();
            }
        }
    }
    // A field only begun gives way to a date that arrives whole, and what is shown is stored.
    user.click("txt_book(2)");
    user.type("\t20");
    copy("2014-11-22");
    user.press("Ctrl+V");
    user.type("\t1\t佚名\t古籍社\n");
    user.seesPlain("添加成功");
    EXPECT_EQ(sql("SELECT BOOK_DATE FROM 图书信息 WHERE BOOK_ID = '6'"), "2014-11-22");
}

// The selection is changed by the right button, by dragging and by a click with Ctrl held, and not
// only by a plain click. The last of these takes the selection away, and the delete button must
// follow.
TEST_F(BooksTest, TheListingAndTheButtonFollowTheSelectionHoweverItChanged)
{
    user.choose("booksearch");
    user.clickRow("TreeView1", 3, Qt::RightButton);
    EXPECT_EQ(listed(), "4|5");
    user.dragOverRows("TreeView1", 1, 2);
    EXPECT_EQ(listed(), "3");
    user.clickRow("MSHFlexGrid1", 0, Qt::RightButton);
    EXPECT_TRUE(user.isEnabled("Cmd_Book_del"));
    user.clickRow("MSHFlexGrid1", 0, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(user.isEnabled("Cmd_Book_del"));
}

TEST_F(BooksTest, TheTreeShowsCategoriesThatCannotBeStored)
{
    // An immediate transaction blocks other writers but still lets them read. The categories can
    // therefore be shown, while storing them fails with a message.
    sql("BEGIN IMMEDIATE");
    user.choose("booksearch");
    user.seesPart("锁定", "Pavrel", Icon::Critical);
    EXPECT_EQ(user.items("TreeView1"), "所有|小说|小说史|数学");
}

TEST_F(BooksTest, ResetBringsBackTheTreeThatALockKeptFromTheOpening)
{
    // An exclusive transaction blocks reading too, so unlike in the test before, the window opens
    // without its data. The reset has to fetch the tree again as well as the listing.
    sql("BEGIN EXCLUSIVE");
    user.choose("booksearch");
    user.seesPart("锁定", "Pavrel", Icon::Critical);
    sql("ROLLBACK");
    user.click("Cmd_Book_clear");
    EXPECT_EQ(listed(), "1|2|3|4|5");
    EXPECT_EQ(user.items("TreeView1"), "所有|小说|小说史|数学");
}

TEST_F(BooksTest, TheStatusBarTellsOfTheListInFront)
{
    user.choose("booksearch");
    EXPECT_EQ(user.text("StatusBar1(3)"), "共有图书5本满足条件");
    // The second window has not searched yet, so the bar must be empty and not keep the count of
    // books. Closing the book window at the end brings back the count of the window that comes to
    // the front.
    user.choose("usersearch");
    EXPECT_EQ(user.text("StatusBar1(3)"), "");
    user.press("Alt+S");
    EXPECT_EQ(user.text("StatusBar1(3)"), "共有2条满足条件");
    user.choose("booksearch");
    EXPECT_EQ(user.text("StatusBar1(3)"), "共有图书5本满足条件");
    user.press("Alt+E");
    EXPECT_EQ(user.text("StatusBar1(3)"), "共有2条满足条件");
}

TEST_F(BooksTest, ABookIsEditedFromTheGridAndALentOneDeletedAfterTwoQuestions)
{
    sql("INSERT INTO 借阅信息 VALUES ('1', '2', '2020-02-02')");
    user.choose("booksearch");
    user.doubleClickRow("MSHFlexGrid1", 0);
    EXPECT_EQ(user.texts({"txt_book(4)", "txt_book(7)", "DTPicker1"}), "10||1996-01-01");
    user.type("石头记\n");
    // Books 1 and 2 had the same title, so the unchanged second entry shows that the edit reached
    // one row only.
    EXPECT_TRUE(user.column("MSHFlexGrid1", "图书名称").startsWith("石头记|红楼梦"));

    // The refreshed grid has no selected row, which is why a row is clicked again before deleting.
    EXPECT_FALSE(user.isEnabled("Cmd_Book_del"));
    user.clickRow("MSHFlexGrid1", 1);
    user.click("Cmd_Book_del");
    user.agrees("此图书尚末归还，确认要删除吗\n\n确认 删除\n否   取消", "图书删除", Icon::Information);
    user.agrees("确认真的要删除该图书吗", "删除", Icon::Critical);
    user.seesPlain("删除成功");
    EXPECT_EQ(listed(), "1|3|4|5");
    // Deleting the lent book leaves its loan in place. This is also why new numbers are counted
    // past the loans and not only past the books.
    EXPECT_EQ(sql("SELECT count(*) FROM 借阅信息"), "1");
}

TEST_F(BooksTest, ABookThatAnotherCopyChangedOrDeletedIsNotWrittenOver)
{
    user.choose("booksearch");
    user.doubleClickRow("MSHFlexGrid1", 0);
    user.fill("txt_book(1)", "石头记");
    // The price changes after the form was loaded, so saving the form would silently undo the
    // other program's work. The save is refused and the form reloaded, which also drops the title
    // just typed.
    sql("UPDATE 图书信息 SET BOOK_PRICE = 12 WHERE BOOK_ID = '1'");
    user.press("Alt+O");
    user.sees("该记录在显示之后已被其他程序修改，本次修改没有保存。\n现在显示的是它当前的内容，请核对后再修改。",
        "Pavrel", Icon::Critical);
    EXPECT_EQ(user.texts({"txt_book(1)", "txt_book(4)"}), "红楼梦|12");
    sql("DELETE FROM 图书信息 WHERE BOOK_ID = '1'");
    user.press("Alt+O");
    user.seesPlain("该图书不存在");
    user.press("Alt+E");
    EXPECT_EQ(listed(), "2|3|4|5");

    user.clickRow("MSHFlexGrid1", 2);
    user.click("Cmd_Book_del");
    // The book disappears while the question is still open. An answer given to an outdated
    // question must not be reported as a successful deletion.
    sql("DELETE FROM 图书信息 WHERE BOOK_ID = '4'");
    user.agrees("确认真的要删除该图书吗", "删除", Icon::Critical);
    user.seesPlain("该图书不存在");
    EXPECT_EQ(listed(), "2|3|5");

    user.clickRow("MSHFlexGrid1", 0);
    user.click("Cmd_Book_del");
    // This time the book still exists but has a new title, so what the clerk agreed to delete is
    // not what is there now. The book stays, and the grid shows its new title.
    sql("UPDATE 图书信息 SET BOOK_NAME = '石头记' WHERE BOOK_ID = '2'");
    user.agrees("确认真的要删除该图书吗", "删除", Icon::Critical);
    user.sees(
        "该记录在显示之后已被其他程序修改，因此没有删除。\n现在显示的是它当前的内容，请核对后再决定是否删除。",
        "Pavrel", Icon::Critical);
    EXPECT_EQ(user.column("MSHFlexGrid1", "图书名称"), "石头记|一部书名长过十个字的小说史|代数");
}

TEST_F(BooksTest, ABookIsDeletedOnlyAsTheGridShowedItAndAGoneOneIsTold)
{
    user.choose("booksearch");
    // The change happens before the button is pressed, but after the grid was filled. The deletion
    // must therefore be compared with the row on the screen; a copy read when the question opens
    // would already hold the new values and hide the difference.
    sql("UPDATE 图书信息 SET BOOK_NAME = '石头记', BOOK_PRICE = 99 WHERE BOOK_ID = '1'");
    user.clickRow("MSHFlexGrid1", 0);
    user.click("Cmd_Book_del");
    user.agrees("确认真的要删除该图书吗", "删除", Icon::Critical);
    user.sees(
        "该记录在显示之后已被其他程序修改，因此没有删除。\n现在显示的是它当前的内容，请核对后再决定是否删除。",
        "Pavrel", Icon::Critical);
    EXPECT_EQ(user.column("MSHFlexGrid1", "图书价格").left(3), "99|");

    sql("DELETE FROM 图书信息 WHERE BOOK_ID = '2'");
    // The grid still lists book 2, and opening it finds nothing. Besides the message, the listing
    // and the count in the status bar have to be brought up to date.
    user.doubleClickRow("MSHFlexGrid1", 1);
    user.seesPlain("该图书不存在");
    EXPECT_EQ(listed(), "1|3|4|5");
    EXPECT_EQ(user.text("StatusBar1(3)"), "共有图书4本满足条件");
}

TEST_F(BooksTest, AnEditWritesToTheBookLoadedAndKeepsWholeWhatTheClerkLeft)
{
    const QString title = "一部书名长达三十个字的长篇小说一部书名长达三十个字的长篇小说";
    const QString category = "十四个字的分类十四个字的分类";
    const QString author = "十三个字的作者十三个字的作";
    // The texts are deliberately long. Loading them into the form must not shorten them, since
    // saving a changed price would then cut the other columns too.
    sql("UPDATE 图书信息 SET BOOK_NAME = ?, BOOK_SORT = ?, BOOK_WRITER = ? WHERE BOOK_ID = '1'",
        {title, category, author});
    const QString second = sql("SELECT * FROM 图书信息 WHERE BOOK_ID = '2'");
    user.choose("booksearch");
    user.doubleClickRow("MSHFlexGrid1", 0);
    EXPECT_EQ(user.texts({"txt_book(1)", "txt_book(2)", "txt_book(5)"}), title + '|' + category + '|' + author);
    // The number in the form is changed from code to that of another book. The save must go to the
    // book that was loaded, and book 2 is compared in full to show that it was left alone.
    actOnGui([] { dynamic_cast<ui::Field&>(User::find("txt_book(0)")).setText("2"); });
    user.fill("txt_book(4)", "12");
    user.press("Alt+O");
    EXPECT_EQ(sql("SELECT BOOK_NAME, BOOK_SORT, BOOK_WRITER, BOOK_PRICE FROM 图书信息 WHERE BOOK_ID = '1'"),
        title + '|' + category + '|' + author + "|12");
    EXPECT_EQ(sql("SELECT * FROM 图书信息 WHERE BOOK_ID = '2'"), second);
}

TEST_F(BooksTest, ABookLentMeanwhileIsDeletedOnlyAfterTheLentQuestion)
{
    user.choose("booksearch");
    user.clickRow("MSHFlexGrid1", 2);
    user.click("Cmd_Book_del");
    // The loan appears while the ordinary question is open. The answer to that question doesn't
    // cover a lent book, so a second question must follow, and declining it keeps the book.
    sql("INSERT INTO 借阅信息 VALUES ('1', '3', '2020-02-02')");
    user.agrees("确认真的要删除该图书吗", "删除", Icon::Critical);
    user.declines("此图书尚末归还，确认要删除吗\n\n确认 删除\n否   取消", "图书删除", Icon::Information);
    EXPECT_EQ(listed(), "1|2|3|4|5");

    user.clickRow("MSHFlexGrid1", 2);
    user.click("Cmd_Book_del");
    // Here the loan ends while the question about it is open. The usual confirmation still
    // follows, and the deletion goes through without an error.
    sql("DELETE FROM 借阅信息");
    user.agrees("此图书尚末归还，确认要删除吗\n\n确认 删除\n否   取消", "图书删除", Icon::Information);
    user.agrees("确认真的要删除该图书吗", "删除", Icon::Critical);
    user.seesPlain("删除成功");
    EXPECT_EQ(listed(), "1|2|4|5");
}

TEST_F(BooksTest, ANumberTakenMeanwhileIsReplacedBeforeTheBookIsStored)
{
    user.choose("bookregedit");
    EXPECT_EQ(user.text("txt_book(0)"), "6");
    // Another program takes number 6 while the form shows it. The first Return stores nothing and
    // only offers 7, so the clerk can correct a number already written on the book. The second
    // Return stores it.
    sql("INSERT INTO 图书信息 (BOOK_ID, BOOK_NAME) VALUES ('6', '别人的书')");
    user.fill({{"txt_book(1)", "诗经"}, {"txt_book(2)", "诗"}, {"txt_book(4)", "12"}, {"txt_book(5)", "佚名"},
        {"txt_book(6)", "古籍社"}});
    user.press("Return");
    user.seesPlain("图书编号6已被其他程序占用，现改为7，请核对后再确认");
    EXPECT_EQ(user.texts({"txt_book(0)", "txt_book(1)"}), "7|诗经");
    EXPECT_EQ(sql("SELECT BOOK_ID, BOOK_NAME FROM 图书信息 WHERE BOOK_ID > '5'"), "6|别人的书");
    user.press("Return");
    user.seesPlain("添加成功");
    EXPECT_EQ(sql("SELECT BOOK_ID FROM 图书信息 WHERE BOOK_NAME = '诗经'"), "7");
    EXPECT_EQ(user.text("txt_book(0)"), "8");
}

TEST(NextNumbers, AreWholeAndEndWhereTheyNoLongerFitTheirBoxes)
{
    // Numbers start at 1 even if the greatest is negative. The largest that fits has ten digits:
    // 9999999998 still has a successor, and 9999999999 has none.
    for (const auto& [greatest, next] : {std::pair<qint64, QString>{0, "1"}, {-7, "1"}, {41, "42"},
             {999'999'999, "1000000000"}, {9'999'999'998, "9999999999"}})
        EXPECT_EQ(pavrel::numberAfter(greatest, "图书编号"), next) << greatest;
    // The greatest 64-bit value is included because adding 1 to it would overflow. The limit has
    // to be tested before the addition.
    for (const qint64 greatest : {9'999'999'999LL, 10'000'000'000LL, std::numeric_limits<qint64>::max()})
        EXPECT_THROW(pavrel::numberAfter(greatest, "图书编号"), pavrel::NumbersUsedUp) << greatest;
}

TEST_F(BooksTest, ABookIsNotRegisteredWhereTheNextNumberNoLongerFits)
{
    const QString before = everything();
    // The three numbers are the last that fits the box, the greatest 64-bit integer and one of
    // twenty digits that no 64-bit integer holds. In each case the form opens without a number,
    // and confirming it repeats the message and stores nothing.
    for (const char* greatest : {"9999999999", "9223372036854775807", "99999999999999999999"}) {
        sql("INSERT INTO 图书信息 (BOOK_ID) VALUES (?)", {QString(greatest)});
        user.choose("bookregedit");
        const QString usedUp = "图书编号已用完：下一个编号将超过10位数字，无法再登记";
        user.sees(usedUp, "Pavrel", Icon::Critical);
        EXPECT_EQ(user.text("txt_book(0)"), "");
        user.fill({{"txt_book(1)", "诗经"}, {"txt_book(2)", "诗"}, {"txt_book(4)", "12"}, {"txt_book(5)", "佚名"},
            {"txt_book(6)", "古籍社"}});
        user.press("Return");
        user.sees(usedUp, "Pavrel", Icon::Critical);
        user.click("Cmd_BC_exit");
        sql("DELETE FROM 图书信息 WHERE BOOK_ID = ?", {QString(greatest)});
        EXPECT_EQ(everything(), before) << greatest;
    }
    // The last number that fits is given, and then none.
    sql("INSERT INTO 图书信息 (BOOK_ID) VALUES ('9999999998')");
    user.choose("bookregedit");
    EXPECT_EQ(user.text("txt_book(0)"), "9999999999");
    user.fill({{"txt_book(1)", "诗经"}, {"txt_book(2)", "诗"}, {"txt_book(4)", "12"}, {"txt_book(5)", "佚名"},
        {"txt_book(6)", "古籍社"}});
    user.press("Return");
    user.seesPlain("添加成功");
    user.sees("图书编号已用完：下一个编号将超过10位数字，无法再登记", "Pavrel", Icon::Critical);
    EXPECT_EQ(user.texts({"txt_book(0)", "txt_book(1)"}), "|");
    EXPECT_EQ(sql("SELECT BOOK_NAME FROM 图书信息 WHERE BOOK_ID = '9999999999'"), "诗经");
}

TEST_F(BooksTest, TheCurrentListingIsPreviewedAndPrintedToAFile)
{
    // The statement adds the 35 books numbered 10 to 44, and with books 4 and 5 the category has
    // 37. At 18 books a page that makes three pages.
    sql("WITH RECURSIVE n(i) AS (VALUES (10) UNION ALL SELECT i + 1 FROM n WHERE i < 44) "
        "INSERT INTO 图书信息 SELECT i, '题', '数学', '2000-01-01', 1, '人', '社', '', '2020-01-01' FROM n");
    user.choose("booksearch");
    user.clickRow("TreeView1", 3); // 37 books: two full pages and one more
    user.click("Cmd_Book_print");
    EXPECT_EQ(user.property("page", "maximum"), 3);

    // The table is emptied while the preview is open. The file must still have three pages, so the
    // printout comes from the list in the preview and not from a new query.
    sql("DELETE FROM 图书信息");
    user.press("Alt+P");
    actOnGui([this] { User::find("filename").setProperty("text", folder.filePath("list.pdf")); });
    user.press("Return");
    QFile pdf(folder.filePath("list.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The line break in the pattern keeps the entry /Type /Pages, the parent of the pages, out of
    // the count.
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n"), 3);

    user.press("Alt+P");
    // Writing to this device fails for lack of space. It already exists, so the dialog asks about
    // overwriting before the printing can fail.
    actOnGui([] { User::find("filename").setProperty("text", "/dev/full"); });
    user.press("Return");
    user.type("\t "); // yes, overwrite it
    user.sees("打印失败，请检查打印机或输出文件", "Pavrel", Icon::Critical);
}

TEST_F(BooksTest, APdfReadsAsTheBooksAndCaptionsThatItPrints)
{
    // Digits after Latin letters, characters whose glyph the font also gives a radical or a tab, and one beyond
    // the first plane.
    sql("INSERT INTO 图书信息 VALUES ('ABC123', 'W1 日文页𠮷', '小大长言', '2000-01-02', 12.5, 'P9', '出版日期 社', '', "
        "'2020-01-01')");
    user.choose("booksearch");
    user.click("Cmd_Book_print");
    user.press("Alt+P");
    actOnGui([this] { User::find("filename").setProperty("text", folder.filePath("list.pdf")); });
    user.press("Return");

    QProcess reader;
    reader.start("pdftotext", {"-raw", folder.filePath("list.pdf"), "-"});
    ASSERT_TRUE(reader.waitForFinished()) << "pdftotext, of poppler-utils, is needed";
    // In the order of printing: the title, the captions, each book's fields from left to right, the page's
    // number. The blanks are where the letters stand, and not the file's to tell.
    const QRegularExpression blanks(R"(\s)");
    // The fields are joined in the order of the printed columns, with the price after the
    // publication date and the publisher last. The format %g writes a whole price without a
    // decimal point, as the printout does.
    const QString books =
        sql("SELECT group_concat(BOOK_ID || BOOK_NAME || BOOK_SORT || BOOK_DATE || printf('%g', BOOK_PRICE) "
            "|| BOOK_WRITER || BOOK_CHECK_DATE || BOOK_CONCERN, '') FROM 图书信息");
    EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()).remove(blanks),
        "图书信息图书编号图书名称图书类别出版日期图书价格图书作者(主编)登记日期出版社"
            + QString(books).remove(blanks) + "第1页共1页");
}

TEST_F(BooksTest, APdfThatFailedLeavesNoFileAndKeepsTheOneThatWas)
{
    user.choose("booksearch");
    user.click("Cmd_Book_print");
    const auto printTo = [this](const QString& name) {
        // The dialog asks about overwriting only if the file exists, and the extra keys must not
        // be sent otherwise. The existence is noted before the printing, which may create the
        // file.
        const bool exists = QFile::exists(folder.filePath(name));
        user.press("Alt+P");
        actOnGui([&] { User::find("filename").setProperty("text", folder.filePath(name)); });
        user.press("Return");
        if (exists)
            user.type("\t "); // yes, overwrite it
    };
    printTo("list.pdf");
    QFile pdf(folder.filePath("list.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray whole = pdf.readAll();
    pdf.close();

    // The limit is derived from a successful printout, so that the next one fails after part of it
    // was written. The first name tests that an existing file survives, the second that no new one
    // is left.
    limitFileSizes(whole.size() / 2); // a disk that fills up halfway
    for (const char* name : {"list.pdf", "new.pdf"}) {
        printTo(name);
        user.sees("打印失败，请检查打印机或输出文件", "Pavrel", Icon::Critical);
    }
    limitFileSizes(RLIM_INFINITY);
    // The pattern also matches names that merely contain pdf, so a temporary file left beside the
    // target would be found too.
    EXPECT_EQ(QDir(folder.path()).entryList({"*pdf*"}), QStringList{"list.pdf"});
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The contents are compared inside EXPECT_TRUE, so that a failure prints the short message and
    // not two whole files.
    EXPECT_TRUE(pdf.readAll() == whole) << "the earlier file was cut";
}

TEST_F(BooksTest, ALongPrintoutCanBeCancelledAndThenLeavesNoFile)
{
    // The progress shows only for work that proves long. Five thousand pages take seconds on any machine; a few
    // hundred may not take half of one.
    sql("WITH RECURSIVE n(i) AS (VALUES (10) UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO 图书信息 SELECT i, '题', '数学', '2000-01-01', 1, '人', '社', '', '2020-01-01' FROM n");
    user.choose("booksearch");
    user.click("Cmd_Book_print");
    user.press("Alt+P");
    actOnGui([this] { User::find("filename").setProperty("text", folder.filePath("list.pdf")); });
    // The test has to go on while the printing runs, since it must find the progress window and
    // cancel from there. Afterwards the preview is still open and the folder holds neither a
    // finished nor a partial file.
    user.pressAndGoOn("Return");
    user.waitFor("progress");
    user.press("Escape");
    EXPECT_EQ(user.window(), "DR_book");
    EXPECT_EQ(QDir(folder.path()).entryList({"*pdf*"}), QStringList());
}

TEST_F(BooksTest, AListThatADamagedFileCutShortIsNotPrinted)
{
    sql("WITH RECURSIVE n(i) AS (VALUES (10) UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
        "INSERT INTO 图书信息 SELECT i, '题', '数学', '2000-01-01', 1, '人', '社', '', '2020-01-01' FROM n");
    // The statement pads every book and deletes every third one, so it touches pages throughout
    // the table. A list read from such a file could simply end early, and a printout of it would
    // look complete.
    leaveHalfWritten(pavrel::Library::databasePath(folder.path()),
        "UPDATE 图书信息 SET BOOK_REMARK = printf('%.*c', 40, 'x'); DELETE FROM 图书信息 WHERE rowid % 3 = 0");
    user.choose("booksearch");
    user.seesPart("已损坏", "Pavrel", Icon::Critical); // the window's first write, before it lands
    user.click("Cmd_Book_print");
    user.seesPart("已损坏", "Pavrel", Icon::Critical);
    EXPECT_EQ(user.window(), "MDIMain"); // and not the preview
}

TEST_F(BooksTest, AFileFoundDamagedTakesNoFurtherWrite)
{
    sql("WITH RECURSIVE n(i) AS (VALUES (10) UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
        "INSERT INTO 图书信息 SELECT i, '题', '数学', '2000-01-01', 1, '人', '社', '', '2020-01-01' FROM n");
    // The page of the first books, which a new book does not touch.
    damagedOnPurpose = true;
    QFile bytes(pavrel::Library::databasePath(folder.path()));
    ASSERT_TRUE(bytes.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    const qint64 pageSize = sql("PRAGMA page_size").toLongLong();
    // The offset of the title is rounded down to the start of its page. With pages of 4096 bytes,
    // an offset of 9000 gives 9000 / 4096 * 4096 = 8192.
    bytes.seek(bytes.readAll().indexOf("一部书名长过十个字的小说史") / pageSize * pageSize);
    // A page of a table begins with a byte for its kind, and 0 is not a valid one. Reading this
    // page therefore fails, while the pages around it stay readable.
    bytes.putChar(0);
    sql("UPDATE 读者信息 SET USER_TEL = '1391' WHERE USER_ID = '1'"); // makes the program drop the pages that it
                                                                      // has cached

    user.choose("booksearch");
    user.seesPart("已损坏", "Pavrel", Icon::Critical);
    user.choose("bookregedit");
    user.type("诗经\t诗\t2000-01-02\t1\t佚名\t古籍社\n");
    user.seesPart("已损坏", "Pavrel", Icon::Critical);
    // The insert alone might have succeeded, since it needs other pages. It has to be refused
    // because the damage was already found when the search window opened.
    EXPECT_EQ(sql("SELECT count(*) FROM 图书信息 WHERE BOOK_NAME = '诗经'"), "0");
}

TEST_F(BooksTest, APdfHasTheCopiesAndTheOrderAskedFor)
{
    // The report is built directly from one book repeated 19 times. Page 1 holds 18 of them and
    // page 2 the last, so the two can be told apart by their length.
    const pavrel::BookReport report(std::vector(19, pavrel::allBooks(*file).read(0))); // a full page and one book
    const auto printedPages = [&](QPrinter::PageOrder order, int copies, bool collated) {
        QFile pdf(folder.filePath("list.pdf"));
        callOnGui([&] {
            QPrinter printer;
            printer.setOutputFileName(pdf.fileName());
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrder(order);
            printer.setCopyCount(copies);
            printer.setCollateCopies(collated);
            pavrel::BookReport::Printing printing(report, printer);
            // The sheets are printed one by one, as many as the printing itself announces, and
            // finish comes after the last. The count covers the copies too, so the loop needs no
            // knowledge of them.
            for (int sheet = 0; sheet < printing.sheetCount(); ++sheet)
                EXPECT_TRUE(printing.printSheet());
            EXPECT_TRUE(printing.finish());
        });
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
        // The file states the length of each page's content right after it, and the full page is far longer.
        const QString content = QString::fromLatin1(pdf.readAll());
        QList<int> lengths;
        for (const auto& match :
            QRegularExpression(R"(endstream\nendobj\n\d+ 0 obj\n(\d+)\n)").globalMatch(content))
            lengths.append(match.captured(1).toInt());
        // The pattern finds the length of every stream in the file, including those after the
        // pages. Cutting the list to the number of pages leaves the pages' own lengths.
        lengths.resize(content.count("/Type /Page\n"));
        QString pages;
        // A page longer than two thirds of the longest is taken for the full first page, and a
        // shorter one for the second. The string then gives the order of the sheets: 2121 is two
        // whole copies from the back, 1122 is each page twice.
        for (const int length : lengths)
            pages += length > std::ranges::max(lengths) * 2 / 3 ? '1' : '2';
        return pages;
    };
    EXPECT_EQ(printedPages(QPrinter::FirstPageFirst, 1, true), "12");
    EXPECT_EQ(printedPages(QPrinter::LastPageFirst, 2, true), "2121");
    EXPECT_EQ(printedPages(QPrinter::FirstPageFirst, 2, false), "1122");
}

} // namespace
} // namespace test
