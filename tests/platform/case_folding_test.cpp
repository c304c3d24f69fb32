/*
 * Checks that letters of many scripts match without regard to case while the indexes in the file
 * keep SQLite's own NOCASE order, which folds ASCII letters alone. The tests write through the
 * programs' own functions and through a shell that has none of their additions, and the shell's
 * integrity_check then tells whether other programs can still use the file. Query plans show that
 * the wider matching still goes through an index. The last tests open files carrying older version
 * marks and tell apart the one that must be sorted anew from the one that is only marked.
 */
#include "book/data/accounts.h"
#include "book/data/categories.h"
#include "book/data/people.h"
#include "pavrel/data/books.h"
#include "platform/db/case_folding.h"
#include "platform/ui/progress.h"
#include "setup/new_database.h"
#include "tests/support/fixtures.h"

#include <sqlite3.h>

namespace test {
namespace {

class CaseFoldingTest : public ShopTest {
protected:
    /// Leaves the file as a program did that sorted its indexes with every letter folded, and marked it so.
    void sortInOwnOrder()
    {
        sqlite3* handle = nullptr;
        sqlite3_open(qUtf8Printable(filePath), &handle);
        // The handle gets its owner straight after the opening call, because SQLite usually hands
        // one out even when opening fails and it still has to be closed.
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(handle, sqlite3_close);
        // Captures nothing, so it converts to the plain function pointer that the C interface
        // takes. SQLite passes lengths in bytes and does not promise a closing zero, hence the
        // explicit sizes.
        const auto compare = [](void*, int leftSize, const void* left, int rightSize, const void* right) {
            return QString::fromUtf8(static_cast<const char*>(left), leftSize)
                .toCaseFolded()
                .compare(QString::fromUtf8(static_cast<const char*>(right), rightSize).toCaseFolded());
        };
        // Replaces the built-in NOCASE, but for this connection alone; any other connection goes
        // on reading the same indexes in SQLite's order.
        sqlite3_create_collation(handle, "NOCASE", SQLITE_UTF8, nullptr, compare);
        // REINDEX NOCASE rebuilds every index that uses this collation, now with the function
        // above. The version number has to be set too, since it is the mark by which a later
        // opening can tell what order the file is in.
        const QString script =
            "REINDEX NOCASE; PRAGMA user_version = " + QString::number(book::databaseFormat.ownOrderVersion);
        ASSERT_EQ(sqlite3_exec(handle, qUtf8Printable(script), nullptr, nullptr, nullptr), SQLITE_OK);
    }

    /// What the program says of long work while the file opens.
    static std::string saidWhileOpening(db::Database& file)
    {
        QStringList said;
        // The handler is shared by the whole program and takes the place of the one that shows
        // progress. It has to call work itself, or the file would not be put in order.
        db::setLongWork([&](const QString& what, const std::function<void()>& work) {
            said.append(what);
            work();
        });
        file.connect();
        // Puts the usual handler back before returning, because the one above refers to the local
        // list.
        db::setLongWork(ui::runLongWork);
        return said.join('\n').toStdString();
    }

    // The query has to end in WHERE, as the condition is simply appended to it. Column 3 of
    // EXPLAIN QUERY PLAN holds the readable description of each step.
    std::string plan(const db::Condition& condition, const QString& query)
    {
        QStringList steps;
        for (const db::Row& row : file->all("EXPLAIN QUERY PLAN " + query + condition.sql, condition.parameters))
            steps.append(row.text(3));
        return steps.join("; ").toStdString();
    }
};

TEST_F(CaseFoldingTest, LikeFoldsEveryLetterKeepsItsWildcardsAndTellsFullWidthFromAscii)
{
    // An underscore stands for one character, not one byte: _MILE fits Émile although É takes two
    // bytes in UTF-8. Full-width letters fold among themselves but never match ASCII ones, and a
    // blank between 年 and 表 is not skipped.
    for (const auto& [text, pattern, matches] : std::vector<std::tuple<QString, QString, bool>>{
             {"ÉMILE ZOLA", "%émile%", true}, {"ÉMILE ZOLA", "%zola%", true}, {"Иван Толстой", "%толстой%", true},
             {"ＰＹＴＨＯＮ入门", "%ｐｙｔｈｏｎ%", true}, {"ÖKONOMIE", "%ökonomie%", true},
             {"ÅNGSTRÖM", "ångström", true}, {"ÇA VA", "%ça va", true}, {"ＰＹＴＨＯＮ入门", "%python%", false},
             {"PYTHON", "ｐｙｔｈｏｎ", false}, {"\u212A", "k", true}, // the Kelvin sign folds into ASCII
             {"附年表。", "%年表%", true}, {"年 表", "%年表%", false}, {"小说史", "小_史", true},
             {"Émile", "_MILE", true}, {"红楼梦", "红%梦", true}, {"红楼梦", "%楼", false}, {"a%b", "a%", true},
             {"", "%", true}, {"", "_", false}})
        EXPECT_EQ(sql("SELECT caseless_like(?, ?)", {text, pattern}), matches ? "1" : "0")
            << text.toStdString() << " LIKE " << pattern.toStdString();
    // The third argument is the escape character. With it A!%B means a literal percent sign, so
    // a%b fits and axb does not; NULL yields NULL, which shows as nothing after the last bar.
    EXPECT_EQ(sql("SELECT caseless_like('a%b', 'A!%B', '!'), caseless_like('axb', 'a!%b', '!'), "
                  "caseless_like(NULL, 'a')"),
        "1|0|");
    EXPECT_EQ(sql("SELECT caseless('ÉCONOMIE Ωmega ＡＢ'), caseless(NULL)"), "économie ωmega ａｂ|");
}

TEST_F(CaseFoldingTest, SQLitesOwnLikeKeepsItsMeaningForTheIndexesOfOtherPrograms)
{
    // The built-in LIKE has to stay as it is on the program's connection too: É and é differ, E
    // and e do not.
    EXPECT_EQ(sql("SELECT 'ÉMILE' LIKE 'é%', 'EMILE' LIKE 'e%', '\u212A' LIKE 'k'"), "0|1|0");
    // Whether a row belongs in this partial index depends on what LIKE means to the program
    // writing it. To SQLite Émile does not fit 'é%'; a connection that had redefined LIKE would
    // index the row, and the shell's check would then complain.
    ASSERT_EQ(asTheShell(filePath, "CREATE INDEX 其他程序的 ON 员工表 (姓名) WHERE 姓名 LIKE 'é%'"), "");
    book::createStaff(*file, "e1", book::role::seller, {.name = "Émile", .address = "北街"});
    EXPECT_EQ(asTheShell(filePath, "PRAGMA integrity_check"), "ok");

    setup::createLibrary(folder.path(), "admin");
    const QString library = pavrel::Library::databasePath(folder.path());
    ASSERT_EQ(asTheShell(library, "CREATE INDEX 其他程序的 ON 图书信息 (BOOK_NAME) WHERE BOOK_NAME LIKE 'é%'"), "");
    db::Database books(library, pavrel::databaseFormat);
    pavrel::addBook(books, {.id = pavrel::nextBookId(books), .name = "Émile", .price = "1"});
    EXPECT_EQ(asTheShell(library, "PRAGMA integrity_check"), "ok");
}

TEST_F(CaseFoldingTest, ALetterThatFoldsIntoAsciiIsFoundByItsAsciiFormAndTheIndexStillServes)
{
    // U+212A, the Kelvin sign, folds to k and U+017F, the long s, folds to s, but NOCASE keeps
    // both apart from the ASCII letters. A lookup by NOCASE alone would not find these IDs.
    ASSERT_EQ(asTheShell(filePath,
                  "INSERT INTO Admin (用户ID, 用户密码, 用户身份) VALUES "
                  "('\u212A1', 'x', '会员'), ('\u017F1', 'x', '会员'), ('ab\u212A', 'x', '会员')"),
        "");
    for (const char* typed : {"k1", "K1", "s1", "S1", "ABK", "abk"})
        EXPECT_TRUE(book::accountExists(*file, typed)) << typed;
    // Allowing for a letter that folds into ASCII must not turn the lookup into a prefix search:
    // ab is not abK.
    EXPECT_FALSE(book::accountExists(*file, "ab"));
    EXPECT_THAT(plan(db::same("会员卡号", "ab\u212A"), "SELECT 姓名 FROM 会员表 WHERE "),
        testing::HasSubstr("USING INDEX"));
    EXPECT_THAT(
        plan(db::like("会员卡号", "abk%"), "SELECT 姓名 FROM 会员表 WHERE "), testing::HasSubstr("USING INDEX"));
}

TEST_F(CaseFoldingTest, ALookupTakesTheKeyAsTypedFirstAndNoneOfSeveralThatFoldAsIt)
{
    // Σ1 and σ1 are different keys to NOCASE, so both can be stored, yet they are the same when
    // every letter is folded. ΩA and ωa form a second such pair, while Ж1 stands alone.
    ASSERT_EQ(
        asTheShell(filePath,
            "INSERT INTO 会员表 (会员卡号, 姓名) VALUES ('Σ1', '大'), ('σ1', '小'), ('ΩA', '甲'), ('ωa', '乙'), "
            "('Ж1', '丙'); INSERT INTO Admin (用户ID, 用户密码, 用户身份) VALUES ('Σ1', 'x', '会员'), ('σ1', 'x', '会员')"),
        "");
    const auto nameOf = [&](const QString& card) {
        const auto member = book::findPerson(*file, book::People::Members, card);
        return member ? member->profile.name : "";
    };
    // The spelling as typed wins when it exists, so σ1 and Σ1 each find their own member. ж1 is
    // not stored that way, but only one card folds as it does, so 丙 is found.
    for (const auto& [card, name] : std::vector<std::pair<QString, QString>>{
             {"σ1", "小"}, {"Σ1", "大"}, {"ωa", "乙"}, {"ΩA", "甲"}, {"ж1", "丙"}, {"Ж1", "丙"}, {"ж2", ""}})
        EXPECT_EQ(nameOf(card), name) << card.toStdString();
    // Neither spelling is stored, and each folds like two cards. The lookup throws instead of
    // picking one of them.
    for (const char* card : {"Ωa", "ς1"}) // the final sigma folds as σ
        EXPECT_THROW(nameOf(card), db::KeyAmbiguous) << card;

    // The member's own windows find the member by the ID that signed in.
    ASSERT_TRUE(book::setPassword(*file, "σ1", "小的"));
    // The two accounts get different passwords, so that signing in shows which account was
    // reached; σ1 must not open with the password of Σ1.
    ASSERT_TRUE(book::setPassword(*file, "Σ1", "大的"));
    EXPECT_EQ(book::authenticate(*file, "σ1", "小的")->id, "σ1");
    EXPECT_EQ(book::authenticate(*file, "Σ1", "大的")->id, "Σ1");
    EXPECT_FALSE(book::authenticate(*file, "σ1", "大的"));

    // Removing one of the pair has to leave the other: a deletion that compared folded cards would
    // take both.
    book::removePerson(*file, book::People::Members, *book::findPerson(*file, book::People::Members, "σ1"));
    EXPECT_EQ(sql("SELECT 姓名 FROM 会员表 WHERE 会员卡号 IN ('Σ1', 'σ1')"), "大");
}

TEST_F(CaseFoldingTest, TheFileHoldsSQLiteOrderAloneAndEveryWriterIsFoundInEveryCase)
{
    addCatalogue();
    // Ours and the shell's, in several scripts; in SQLite's own NOCASE none of them is the same as another.
    file->runScript("INSERT INTO 图书分类 VALUES ('É1', 'économie', 'É1'), ('C3', 'Étranger', 'C3'), "
                    "('C4', 'Ωmega', 'C4'), ('C5', 'Ｚｏｏ', 'C5')");
    ASSERT_EQ(asTheShell(filePath, "INSERT INTO 图书分类 VALUES ('Я1', 'ÄZ', 'Я1'), ('C7', 'äa', 'C7')"), "");
    EXPECT_EQ(asTheShell(filePath, "PRAGMA integrity_check"), "ok");

    // The typed spellings differ in case from the stored names, whichever program wrote them. Zoo
    // in ASCII finds nothing because the stored Ｚｏｏ is full-width.
    for (const auto& [typed, id] : std::vector<std::pair<QString, QString>>{{"ÉCONOMIE", "É1"}, {"étranger", "C3"},
             {"ωMEGA", "C4"}, {"ｚＯＯ", "C5"}, {"äz", "Я1"}, {"ÄA", "C7"}, {"小说", "C2"}, {"Zoo", ""}})
        EXPECT_EQ(book::categoryIdOf(*file, typed).value_or(""), id) << typed.toStdString();
    EXPECT_TRUE(book::categoryIdExists(*file, "é1"));
    EXPECT_TRUE(book::categoryIdExists(*file, "я1"));
    // Folding changes case but keeps accents, so E1 is not É1.
    EXPECT_FALSE(book::categoryIdExists(*file, "E1"));

    // The shell deletes a row that the program inserted; this works and leaves the indexes whole
    // only if both sort them alike.
    EXPECT_EQ(asTheShell(filePath, "DELETE FROM 图书分类 WHERE 图书分类号 = 'É1'; PRAGMA integrity_check"), "ok");
    EXPECT_FALSE(book::categoryIdOf(*file, "économie"));
}

TEST_F(CaseFoldingTest, ALibraryListsTheBooksOfACategoryInEveryCaseAndOffersItOnce)
{
    setup::createLibrary(folder.path(), "admin");
    const QString library = pavrel::Library::databasePath(folder.path());
    ASSERT_EQ(asTheShell(library,
                  "INSERT INTO 图书信息 (BOOK_ID, BOOK_SORT) VALUES "
                  "('1', 'ÉCONOMIE'), ('2', 'äz'), ('3', 'Äa'), ('4', 'économie'), ('5', 'Zoo')"),
        "");
    db::Database books(library, pavrel::databaseFormat);
    const auto listed = [&](const QString& keyword) {
        QStringList ids;
        for (const db::Row& row : booksBeginningWith(books, pavrel::TextField::Category, keyword).readAll())
            ids.append(row.text(0));
        return ids.join(',');
    };
    EXPECT_EQ(listed("économie"), "1,4");
    EXPECT_EQ(listed("ä"), "2,3");
    EXPECT_EQ(listed("Äz"), "2");
    EXPECT_EQ(listed("z"), "5");
    // Books 1 and 4 share a category, which is offered once, in the spelling ÉCONOMIE. The order
    // follows character codes: Zoo comes first, then Ä (U+00C4), É (U+00C9) and ä (U+00E4), so äz
    // stands last and not beside Äa.
    EXPECT_EQ(pavrel::bookCategories(books), QStringList({"Zoo", "Äa", "ÉCONOMIE", "äz"}));
    pavrel::rebuildCategoryTable(books, pavrel::bookCategories(books));
    EXPECT_EQ(asTheShell(library, "PRAGMA integrity_check"), "ok");
}

TEST_F(CaseFoldingTest, IndexesServeLookupsByAsciiIdAndPrefixes)
{
    EXPECT_THAT(
        plan(db::same("会员卡号", "m1"), "SELECT 姓名 FROM 会员表 WHERE "), testing::HasSubstr("USING INDEX"));
    EXPECT_THAT(
        plan(db::same("会员卡号", "会员1"), "SELECT 姓名 FROM 会员表 WHERE "), testing::HasSubstr("USING INDEX"));
    // A pattern with a fixed beginning is turned into a range with a lower and an upper bound,
    // which the index on the date can serve without touching the table.
    EXPECT_THAT(plan(db::like("日期", "2020-6-%"), "SELECT sum(数量) FROM 售书记录 WHERE "),
        testing::HasSubstr("USING COVERING INDEX 售书记录_按日期 (日期>? AND 日期<?)"));
    EXPECT_TRUE(book::accountExists(*file, "m1"));

    // The quantities are powers of two, so a sum tells which rows were counted. 2020-6-% gives 1 +
    // 2 = 3, leaving out 2020-60-1. (4) and 2020-6. (16); 2020-% gives 1 + 2 + 4 + 8 + 16 = 31.
    sql("INSERT INTO 售书记录 (图书编号, 数量, 会员卡号, 实际打折, 实收金额, 日期) VALUES "
        "('B1', 1, 'M1', 1, 1, '2020-6-1.'), ('B1', 2, 'M1', 1, 1, '2020-6-30.'), ('B1', 4, 'M1', 1, 1, '2020-60-1.'), "
        "('B1', 8, 'M1', 1, 1, '2020-7-1.'), ('B1', 16, 'M1', 1, 1, '2020-6.')");
    for (const auto& [pattern, sum] : {std::pair{"2020-6-%", "3"}, {"2020-6-30.", "2"}, {"2020-%", "31"}})
        EXPECT_EQ(sql("SELECT sum(数量) FROM 售书记录 WHERE " + db::like("日期", pattern).sql,
                      db::like("日期", pattern).parameters),
            sum)
            << pattern;
}

TEST_F(CaseFoldingTest, AFileSortedInAnOrderOfItsOwnIsSortedAnewOnceInSQLiteOrder)
{
    // ÉB and éA sort differently in the two orders: with every letter folded éA comes first, while
    // NOCASE puts É (U+00C9) before é (U+00E9).
    ASSERT_EQ(asTheShell(filePath,
                  "INSERT INTO 会员表 (会员卡号, 姓名) VALUES ('ÉB', '甲'), ('éA', '乙'), ('ÖKONOM', '丙')"),
        "");
    sortInOwnOrder();
    // Makes sure that the file really is out of SQLite's order; otherwise the rest of the test
    // would prove nothing.
    ASSERT_NE(asTheShell(filePath, "PRAGMA integrity_check"), "ok");

    // The sorting is done on connecting, not here, which gives saidWhileOpening time to put its
    // own handler in place first.
    db::Database reopened(filePath, book::databaseFormat);
    EXPECT_THAT(saidWhileOpening(reopened), testing::StartsWith("正在整理数据库文件"));
    EXPECT_EQ(reopened.text("PRAGMA user_version"), QString::number(book::databaseFormat.schemaVersion));
    EXPECT_EQ(asTheShell(filePath, "PRAGMA integrity_check"), "ok");
    const auto nameOf = [&](const QString& card) {
        const db::Condition byCard = db::same("会员卡号", card);
        return reopened.text("SELECT 姓名 FROM 会员表 WHERE " + byCard.sql, byCard.parameters).value_or("");
    };
    // Finding all four cards, ASCII and not, shows that the rebuilt index serves lookups and that
    // no row was lost.
    EXPECT_EQ(QStringList({nameOf("éb"), nameOf("ÉA"), nameOf("ökonom"), nameOf("m1")}),
        QStringList({"甲", "乙", "丙", "李四"}));

    // SQLite raises schema_version when the schema changes, so the same number after another
    // opening shows that the schema was left alone the second time.
    const QString schemaVersion = *reopened.text("PRAGMA schema_version");
    EXPECT_EQ(db::Database(filePath, book::databaseFormat).text("PRAGMA schema_version"), schemaVersion);
}

TEST_F(CaseFoldingTest, AFileOfTheFirstVersionIsOnlyMarked)
{
    // Only the mark is set back; the indexes stay in SQLite's order. Opening therefore announces
    // no long work and leaves the schema alone, and just the version number rises to the current
    // one.
    ASSERT_EQ(asTheShell(filePath, "PRAGMA user_version = 1"), "");
    const QString schemaVersion = *file->text("PRAGMA schema_version");
    db::Database reopened(filePath, book::databaseFormat);
    EXPECT_EQ(saidWhileOpening(reopened), "");
    EXPECT_EQ(reopened.text("PRAGMA user_version"), QString::number(book::databaseFormat.schemaVersion));
    EXPECT_EQ(reopened.text("PRAGMA schema_version"), schemaVersion);
}

} // namespace
} // namespace test
