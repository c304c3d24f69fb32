/*
 * Drives the shop's and the library's windows with texts that could upset SQL, markup,
 * placeholders, shortcut labels or character counts, and checks that each comes back whole or cut
 * exactly at a limit. Each test runs the whole list within one fixture, so a round meets what
 * earlier rounds stored. cutAt and asId give the expected values and some of the inputs; sql reads
 * what was stored, and user reads what the windows show.
 */
#include "pavrel/data/readers.h"
#include "tests/support/fixtures.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace test {
namespace {

const QStringList hostileTexts{
    "it's \"quoted\"",
    "'); DROP TABLE Book; --",
    "<b>bold</b><img src=x>",
    "%1 %s 100%",
    "&A && b\\",
    "abc😀 👨‍👩‍👧\u00a0é",
    QString(30'000, u'长'),
};

/// What a box of this limit keeps: so many characters as the user sees them.
QString cutAt(const QString& text, int limit)
{
    // Counts graphemes, not UTF-16 units, so that no emoji is split: the family is eight units but
    // one character, and its text cut at 4 is "abc😀", five units. A shorter text comes back whole.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int count = 0; count < limit && end < text.size(); ++count)
        end = characters.toNextBoundary();
    return text.left(end);
}

/// The same as an ID, which must be one that keys could type again: without emoji.
QString asId(const QString& text)
{
    // The joiner lies below U+10000 and needs its own entry, or two of them would stay behind when
    // the family's emoji go.
    static const QRegularExpression emoji(R"([\x{10000}-\x{10ffff}\x{200d}])");
    return QString(text).remove(emoji);
}

using HostileShopTest = ShopTest;
using HostileLibraryTest = LibraryTest;

TEST_F(HostileShopTest, TitlesComeBackAsTypedAndAreFound)
{
    addCatalogue();
    signIn("keeper");
    for (const QString& text : hostileTexts) {
        user.choose("ruku");
        user.type("S1");
        user.press("Alt+G");
        user.press("Alt+N");
        user.fill({{"ComboFuLei", "文学"}, {"ComboZiLei", "小说"}, {"TxtBianHao", asId(text)}, {"TxtBook", text},
            {"TxtChuBanShe", text}, {"TxtZuoZhe", text}, {"TxtDingJia", "1"}, {"TxtGuanJianCi", text},
            {"TxtJianJie", text}});
        user.press("Alt+R");
        user.seesInfo("图书资料登记成功！", "登记成功");
        EXPECT_EQ(sql("SELECT 书名, 关键词, 内容简介 FROM Book WHERE 图书编号 = ?", {asId(text)}),
            text + '|' + cutAt(text, 254) + '|' + text);
        user.fill("ComboPinZhong", asId(text));
        user.press("Alt+G");
        EXPECT_EQ(user.text("TxtBook"), text);
        user.closeWindow();

        user.choose("find");
        user.fill({{"TxtKeyWords", text}, {"ComboLeiBie", "作者"}});
        user.press("Alt+G");
        EXPECT_EQ(user.column("DataGrid2", "书名"), text.left(255)); // as much as a cell shows
    }
}

TEST_F(HostileShopTest, AccountsAndFeedbackComeBackAsTyped)
{
    for (const QString& text : hostileTexts) {
        signIn("guest", "guest");
        user.choose("regMe");
        user.fill({{"TxtCard", asId(text)}, {"TxtUName", text}, {"TxtUDanWei", text}, {"TxtUDiZhi", text}});
        user.click("CmdRegMe");
        user.seesPart("注册成功", "注册成功", Icon::Question);
        // The form was given no password: the card number serves as both.
        signIn(asId(text), asId(text));
        user.choose("ziliao");
        EXPECT_EQ(user.texts({"TxtCard", "TxtUName"}), cutAt(asId(text), 64) + '|' + text);
        user.press("Esc");

        user.choose("fankui");
        user.fill({{"TxtName", text}, {"TxtInfo", text}});
        user.press("Alt+D");
        user.seesInfo("感谢你的意见或建议！", "信息反馈");
        // Rows of earlier rounds remain, so only the newest is compared.
        EXPECT_EQ(sql("SELECT 姓名, 反馈信息 FROM 反馈信息 ORDER BY 流水号 DESC LIMIT 1"), text + '|' + text);
        logOff();
    }
}

TEST_F(HostileLibraryTest, BooksAndReadersAreCutAtTheLimitAndFound)
{
    addStock();
    signIn();
    for (const QString& text : hostileTexts) {
        user.choose("mnu_book_modify");
        user.type("1\n");
        user.fill({{"txt_book(1)", text}, {"txt_book(2)", text}, {"txt_book(7)", cutAt(text, 50)}});
        user.press("Return");
        EXPECT_EQ(sql("SELECT BOOK_NAME, BOOK_REMARK FROM 图书信息 WHERE BOOK_ID = '1'"),
            cutAt(text, 20) + '|' + cutAt(text, 50));
        user.choose("booksearch");
        EXPECT_TRUE(user.items("TreeView1").contains(cutAt(text, 10)));
        user.pick("Combo1", "图书名称");
        user.fill("Text1", text);
        user.press("Return");
        // The stored title ends at 20 characters but the search gets the whole text, so the texts
        // of 23, 22 and 30,000 units find nothing. Units serve as the measure here because the
        // emoji text has only 16.
        EXPECT_EQ(user.column("MSHFlexGrid1", "图书编号"), text.size() > 20 ? "" : "1");

        user.choose("mnu_user_modify");
        user.type("1\n");
        user.fill({{"txt_user(1)", text}, {"txt_user(5)", text}});
        user.press("Return");
        EXPECT_EQ(
            sql("SELECT USER_NAME, USER_ADDRESS FROM 读者信息 WHERE USER_ID = '1'"), cutAt(text, 4) + '|' + text);
        user.choose("usersearch");
        // The address was stored whole, so its beginning must find the reader even for the longest
        // text.
        user.fill("txt_user(5)", cutAt(text, pavrel::longestContainedText)); // as much as the search takes
        user.press("Return");
        EXPECT_EQ(user.column("MSHFlexGrid1", "读者编号"), "1");
    }
}

} // namespace
} // namespace test
