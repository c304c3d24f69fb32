/*
 * Drives the reader windows of the library program with keys and clicks, then compares the
 * messages, the grid and the rows of 读者信息; two plain tests call the number checks directly. The
 * window tests share a fixture that adds the stock and signs in first. An sql call between two
 * user steps plays another program writing to the same database, so its place in the sequence is
 * part of what is tested. Moving such a call to before the window is loaded, or to after the
 * question is answered, would test something else.
 */
#include "pavrel/data/readers.h"
#include "platform/ui/fields.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>

namespace test {
namespace {

// The tests count on the stock holding two readers, 1 (张三) and 2 (李四). That is why the next number
// offered is 3 and why grid row 0 is reader 1 after an empty search.
class ReadersTest : public LibraryTest {
protected:
    ReadersTest()
    {
        addStock();
        signIn();
    }
};

TEST(Telephones, AreDigits)
{
    EXPECT_TRUE(pavrel::isPhoneNumber("13512345678"));
    // Each of these would get past some looser check: the empty string has no wrong character, １３５
    // is made of Unicode digits that are not ASCII, and 1e10, 1.5 and -135 all read as numbers.
    for (const char* number : {"", "13a", "1 35", " 135", "１３５", "+8613512345", "1,350", "1e10", "1.5", "-135"})
        EXPECT_FALSE(pavrel::isPhoneNumber(number)) << number;
}

TEST(IdCards, HaveFifteenOrEighteenDigitsOfWhichTheLastMayBeAnX)
{
    // The lengths are 15, 18, 18 and 18; the X closing the long form may be written in either
    // case.
    for (const char* number : {"110101900101123", "110101199001011234", "11010119900101123x", "11010119900101123X"})
        EXPECT_TRUE(pavrel::isIdCardNumber(number)) << number;
    // Near misses: 16 and 17 digits, an X ending a 15-character number, a Y or a blank in the 18th
    // place, and an x one place too early. The value with the row of commas ends in X and looks
    // like a number at its start, so only a check of every character refuses it.
    for (const char* number :
        {"", "1101019001011234", "11010119900101123", "11010119900101123Y", "11010190010112X", "1.2e3,,,,,,,,,,,,X",
            "+11010190010112", "1,101,019,001,011", "11010119900101123 ", " 110101900101123", "1101011990010112x4"})
        EXPECT_FALSE(pavrel::isIdCardNumber(number)) << number;
}

TEST_F(ReadersTest, AReaderNeedsARealPhotoWhichIsNotPassedOnToTheNext)
{
    // Makes the readers 9 and 10, so that the next number is 11. Compared as text, '9' is greater
    // than '10', and a next number worked out that way would be 10, which is taken.
    sql("UPDATE 读者信息 SET USER_ID = USER_ID + 8");
    user.choose("userregedit");
    EXPECT_EQ(user.text("txt_user(0)"), "11");
    // The double Tab passes over the sex, which stays 男 in the stored row. The ID card number is
    // already 张三's, but that comes out only once the telephone and the photo have been accepted.
    user.type("王五\t\t110101199001011234\t13a\t南街\n");
    user.seesPlain("请输入正确的电话号码");
    // The text goes to the telephone box without a click and has to replace 13a; added to it, the
    // letter would be refused again.
    user.type("135\n");
    user.seesPlain("请添加读者相片");
    // Picking icon.ico does not meet the demand for a photo: Return brings the same message again.
    choosePhoto("Image1", makePhoto("icon.ico"));
    user.press("Return");
    user.seesPlain("请添加读者相片");

    choosePhoto("Image1", makePhoto("new.bmp"));
    const QString noPicture = pavrel::Library::databasePath(folder.path());
    // The database file exists but is no picture, so the load fails on the content and not on the
    // path. The picture picked before it stays in force, since the row stored below names new.bmp.
    choosePhoto("Image1", noPicture);
    user.sees("相片加载错误,请检查路径" + noPicture, "Pavrel", Icon::Critical);
    user.press("Return");
    user.sees("身份证号是唯一的而它已存在", "Pavrel", Icon::Critical);
    user.type("110101900101123\n");
    user.seesPlain("添加成功");
    // Comparing the whole row also shows that none of the refused values, such as 13a or the path
    // of the database, got into it.
    EXPECT_EQ(sql("SELECT * FROM 读者信息 WHERE USER_ID = '11'"),
        "11|王五|男|110101900101123|135|南街|" + folder.filePath("new.bmp") + '|'
            + QDate::currentDate().toString(Qt::ISODate));

    // The form stays open for the next reader under number 12. All the needed boxes are filled
    // this time, so the photo message can only mean that 王五's photo was dropped after the save.
    EXPECT_EQ(user.text("txt_user(0)"), "12");
    user.type("赵六\t\t110101900101124\t136\t北街\n");
    user.seesPlain("请添加读者相片");
}

TEST_F(ReadersTest, AnIdCardOrATelephoneThatIsNoRunOfDigitsIsStoredNeitherNewNorEdited)
{
    // The whole table as one string, taken before anything is typed; one comparison at the end
    // covers all the refused attempts, new and edited.
    const QString readers = sql("SELECT * FROM 读者信息");
    user.choose("userregedit");
    // Both numbers are wrong and a photo is supplied, so the two messages show the order of the
    // checks: ID card first, then telephone.
    user.type("王五\t\t1.2e3,,,,,,,,,,,,X\t1e10\t南街");
    choosePhoto("Image1", makePhoto("new.bmp"));
    user.press("Return");
    user.seesPlain("请输入正确的身份证号");
    user.type("110101900101123\n");
    user.seesPlain("请输入正确的电话号码");
    EXPECT_EQ(user.focus(), "txt_user(4)");
    user.press("Alt+E");

    user.choose("usersearch");
    user.press("Return");
    user.clickRow("MSHFlexGrid1", 0);
    user.press("Alt+M");
    // A refusal leaves the edit window open, so one window serves all three rounds. In the last
    // round the telephone box still holds 1,390, yet the message is about the ID card, which is
    // checked first.
    for (const auto& [box, text, message] : {std::array{"txt_user(4)", "+86 139", "请输入正确的电话号码"},
             {"txt_user(4)", "1,390", "请输入正确的电话号码"},
             {"txt_user(3)", "-11010190010112", "请输入正确的身份证号"}}) {
        user.fill(box, text);
        user.press("Alt+O");
        user.seesPlain(message);
    }
    EXPECT_EQ(sql("SELECT * FROM 读者信息"), readers);
}

TEST_F(ReadersTest, ANumberTakenMeanwhileIsReplacedBeforeTheReaderIsStored)
{
    user.choose("userregedit");
    EXPECT_EQ(user.text("txt_user(0)"), "3");
    // The number is taken only after the window has offered it. Inserted earlier, this row would
    // merely make the window open with 4.
    sql("INSERT INTO 读者信息 (USER_ID, USER_NAME) VALUES ('3', '别人')");
    user.type("王五\t\t110101900101123\t135\t南街");
    choosePhoto("Image1", makePhoto("new.bmp"));
    user.press("Return");
    user.seesPlain("读者编号3已被其他程序占用，现改为4，请核对后再确认");
    // The first Return only changes the number: what was typed stays in the boxes, and beyond
    // reader 2 the table holds 别人 alone. Storing takes a second Return.
    EXPECT_EQ(user.texts({"txt_user(0)", "txt_user(1)"}), "4|王五");
    EXPECT_EQ(sql("SELECT USER_ID, USER_NAME FROM 读者信息 WHERE USER_ID > '2'"), "3|别人");
    user.press("Return");
    user.seesPlain("添加成功");
    EXPECT_EQ(sql("SELECT USER_ID FROM 读者信息 WHERE USER_NAME = '王五'"), "4");
    EXPECT_EQ(user.text("txt_user(0)"), "5");
}

TEST_F(ReadersTest, APhonesFullSizePhotoIsOfferedAndShown)
{
    // That is 48 million pixels, or 192,000,000 bytes at 4 bytes each once decoded. Qt 6 puts a
    // limit on the memory an image reader may allocate, and a picture of this size can exceed it.
    QImage photo(8'000, 6'000, QImage::Format_RGB888);
    photo.fill(Qt::red);
    ASSERT_TRUE(photo.save(folder.filePath("phone.jpg")));
    user.choose("userregedit");
    user.click("Image1");
    // Widgets may be touched only on the GUI thread, so the open dialog is found and questioned
    // there.
    callOnGui([] {
        const QStringList filters = static_cast<QFileDialog&>(User::find("CommonDialog1")).nameFilters();
        ASSERT_EQ(filters.size(), 3);
        EXPECT_EQ(filters.mid(1), QStringList({"*.bmp (*.bmp *.jpg)", "*.jpg;*.ico (*.jpg *.ico)"}));
        // Takes the patterns out of the parentheses: a filter such as "*.bmp (*.bmp *.jpg)"
        // becomes "*.bmp *.jpg)", loses its last character and is split into two patterns.
        const QStringList all = filters.front().section('(', 1).chopped(1).split(' ');
        // QDir::match ignores case, so C.JPG is covered by the same pattern as b.jpg.
        for (const char* picture : {"a.png", "b.jpg", "C.JPG", "d.jpeg", "e.bmp", "f.gif", "g.ico", "h.svg"})
            EXPECT_TRUE(QDir::match(all, picture)) << picture;
        EXPECT_FALSE(QDir::match(all, "notes.txt"));
    });
    user.press("Esc");
    choosePhoto("Image1", folder.filePath("phone.jpg"));
    const QVariant shown = user.property("Image1", "pixmap");
    // JPEG is lossy, so pure red may come back slightly below 255.
    EXPECT_GT(readOnGui([&] { return shown.value<QPixmap>().toImage().pixelColor(0, 0).red(); }), 250);
}

TEST_F(ReadersTest, CriteriaAreCombinedAndNoMatchResets)
{
    user.choose("usersearch");
    // Each round searches by one box alone, because Alt+C clears the box of the round before.
    // Blanks around 2 do no harm, 三 is found at the end of 张三, and the last round matches both
    // readers, which the status bar count after the loop relies on.
    for (const auto& [box, text, found] : std::vector<std::array<const char*, 3>>{{"txt_user(0)", " 2 ", "李四"},
             {"txt_user(1)", "三", "张三"}, {"Combo1", "女", "李四"}, {"txt_user(3)", "11010119900101123x", "李四"},
             {"txt_user(4)", "1390", "张三"}, {"txt_user(5)", "市", "张三|李四"}}) {
        user.press("Alt+C");
        user.fill(box, text);
        user.press("Return");
        EXPECT_EQ(user.column("MSHFlexGrid1", "读者姓名"), found) << box;
    }
    EXPECT_EQ(user.text("StatusBar1(3)"), "共有2条满足条件");

    user.fill("txt_user(1)", "张*");
    user.press("Return");
    user.seesPlain("通配符请使用%");
    // 张 fits only 张三 and 女 only 李四. Each criterion alone would find somebody, so an empty result
    // proves that both must hold for the same reader.
    user.fill({{"txt_user(1)", "张"}, {"Combo1", "女"}});
    user.press("Return");
    user.seesPlain("没有匹配的查询信息，请重新输入");
    // The bar alone is two empty boxes joined, followed by an empty grid column.
    EXPECT_EQ(user.texts({"txt_user(1)", "Combo1"}) + user.column("MSHFlexGrid1", "读者姓名"), "|");
}

TEST_F(ReadersTest, AnEditKeepsTheCriteriaAndOnlyAnotherChildResetsThem)
{
    user.choose("usersearch");
    user.type("2\n");
    user.clickRow("MSHFlexGrid1", 0);
    user.press("Alt+M");
    user.type("李思\n");
    // The grid shows the new name without another search, still for number 2 alone, and the edit
    // has left the registration date as it was.
    EXPECT_EQ(user.column("MSHFlexGrid1", "读者姓名") + user.column("MSHFlexGrid1", "登记日期"), "李思2020-01-03");

    user.choose("booksearch");
    user.choose("usersearch");
    EXPECT_EQ(user.text("txt_user(0)") + user.column("MSHFlexGrid1", "读者姓名"), "");
}

TEST_F(ReadersTest, EditingByNumberOpensEvenWithoutThePhoto)
{
    user.choose("mnu_user_modify");
    // As a number 01 would equal 1, but reader numbers are matched as text, so nobody is found.
    user.type("01\n");
    user.seesPlain("该读者不存在");
    QFile::remove(folder.filePath("reader.jpg"));
    user.choose("mnu_user_modify");
    user.type("1\n");
    user.seesPart("相片加载错误,请检查路径", "Pavrel", Icon::Critical);
    EXPECT_EQ(user.texts({"txt_user(1)", "lbl_CHECK_DATE"}), "张三|2020-01-02");
}

TEST_F(ReadersTest, AReaderIsDeletedOnlyWithNoBookOut)
{
    // Reader 1 gets two loans and reader 2 none, so the one search shows both outcomes. The
    // refusal for reader 1 comes without a question being asked first.
    sql("INSERT INTO 借阅信息 VALUES ('1', '1', '2020-02-02'), ('1', '2', '2020-02-02')");
    user.choose("usersearch");
    user.press("Return");
    EXPECT_FALSE(user.isEnabled("Cmd_Udel"));
    user.clickRow("MSHFlexGrid1", 0);
    user.press("Alt+D");
    user.sees("该读者尚有2本书未还，请归还后再注销", "读者注销");
    user.clickRow("MSHFlexGrid1", 1);
    user.press("Alt+D");
    user.agrees("确认要删除读者编号为2的信息吗?", "删除", Icon::Critical);
    user.seesPlain("删除成功");
    EXPECT_EQ(user.column("MSHFlexGrid1", "读者编号"), "1");
}

TEST_F(ReadersTest, AReaderIsDeletedOnlyAsTheGridShowedItAndAGoneOneIsTold)
{
    user.choose("usersearch");
    user.press("Return");
    // The row changes after the grid was filled. The question is still asked, and the difference
    // is found only when the deletion is carried out.
    sql("UPDATE 读者信息 SET USER_NAME = '张山', USER_TEL = '999' WHERE USER_ID = '1'");
    user.clickRow("MSHFlexGrid1", 0);
    user.press("Alt+D");
    user.agrees("确认要删除读者编号为1的信息吗?", "删除", Icon::Critical);
    user.sees(
        "该记录在显示之后已被其他程序修改，因此没有删除。\n现在显示的是它当前的内容，请核对后再决定是否删除。",
        "Pavrel", Icon::Critical);
    EXPECT_EQ(user.column("MSHFlexGrid1", "读者姓名"), "张山|李四");

    sql("DELETE FROM 读者信息 WHERE USER_ID = '2'");
    // Row 1 still shows reader 2, who is gone by now. No edit window opens, and the search is run
    // again, which brings the grid and the count down to one reader.
    user.doubleClickRow("MSHFlexGrid1", 1);
    user.seesPlain("该读者不存在");
    EXPECT_EQ(user.window(), "MDIMain");
    EXPECT_EQ(user.column("MSHFlexGrid1", "读者编号"), "1");
    EXPECT_EQ(user.text("StatusBar1(3)"), "共有1条满足条件");
}

TEST_F(ReadersTest, AnEditWritesToTheReaderLoadedWhateverItsNumberBoxShows)
{
    const QString second = sql("SELECT * FROM 读者信息 WHERE USER_ID = '2'");
    user.choose("usersearch");
    user.press("Return");
    user.clickRow("MSHFlexGrid1", 0);
    user.press("Alt+M");
    // Sets the box from the program side, not by typing. A save that took its key from this box
    // would rename reader 2, whose whole row is compared with the earlier copy below.
    actOnGui([] { dynamic_cast<ui::Field&>(User::find("txt_user(0)")).setText("2"); });
    user.fill("txt_user(1)", "张山");
    user.press("Alt+O");
    EXPECT_EQ(
        sql("SELECT USER_NAME, USER_IDENTIFICATION FROM 读者信息 WHERE USER_ID = '1'"), "张山|110101199001011234");
    EXPECT_EQ(sql("SELECT * FROM 读者信息 WHERE USER_ID = '2'"), second);
}

TEST_F(ReadersTest, AReaderThatAnotherCopyChangedOrDeletedIsNotWrittenOver)
{
    user.choose("usersearch");
    user.press("Return");
    user.clickRow("MSHFlexGrid1", 0);
    user.press("Alt+M");
    user.fill("txt_user(1)", "张山");
    // The other program changes the telephone while the name is being edited here. The save is
    // refused even though the two changes do not touch the same field.
    sql("UPDATE 读者信息 SET USER_TEL = '999' WHERE USER_ID = '1'");
    user.press("Alt+O");
    user.sees("该记录在显示之后已被其他程序修改，本次修改没有保存。\n现在显示的是它当前的内容，请核对后再修改。",
        "Pavrel", Icon::Critical);
    // Both boxes now show the stored record, so the 张山 typed before is given up.
    EXPECT_EQ(user.texts({"txt_user(1)", "txt_user(4)"}), "张三|999");
    EXPECT_EQ(sql("SELECT USER_NAME, USER_TEL FROM 读者信息 WHERE USER_ID = '1'"), "张三|999");

    sql("DELETE FROM 读者信息 WHERE USER_ID = '1'");
    // The form was loaded again after the refusal, so this save meets a different case: the row no
    // longer exists.
    user.press("Alt+O");
    user.seesPlain("该读者不存在");
    user.press("Alt+E");

    user.clickRow("MSHFlexGrid1", 0);
    user.press("Alt+D");
    // The change falls between the question and the answer, so the record has to be compared after
    // the user agrees, not when the question is put.
    sql("UPDATE 读者信息 SET USER_TEL = '888' WHERE USER_ID = '2'");
    user.agrees("确认要删除读者编号为2的信息吗?", "删除", Icon::Critical);
    user.sees(
        "该记录在显示之后已被其他程序修改，因此没有删除。\n现在显示的是它当前的内容，请核对后再决定是否删除。",
        "Pavrel", Icon::Critical);
    EXPECT_EQ(user.column("MSHFlexGrid1", "电话"), "888");

    user.clickRow("MSHFlexGrid1", 0);
    user.press("Alt+D");
    // The loan appears while the question is open. Loans therefore have to be counted again after
    // the answer, or a reader with a book out would be deleted.
    sql("INSERT INTO 借阅信息 VALUES ('2', '3', '2020-02-02')");
    user.agrees("确认要删除读者编号为2的信息吗?", "删除", Icon::Critical);
    user.sees("该读者尚有1本书未还，请归还后再注销", "读者注销");
    EXPECT_EQ(sql("SELECT USER_ID FROM 读者信息"), "2");

    sql("DELETE FROM 借阅信息");
    user.clickRow("MSHFlexGrid1", 0);
    user.press("Alt+D");
    // Removes the last reader. Two messages follow: one for the reader that is gone, and one
    // because the search run again finds nobody.
    sql("DELETE FROM 读者信息");
    user.agrees("确认要删除读者编号为2的信息吗?", "删除", Icon::Critical);
    user.seesPlain("该读者不存在");
    user.seesPlain("没有匹配的查询信息，请重新输入");
}

} // namespace
} // namespace test
