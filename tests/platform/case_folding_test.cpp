#include "platform/db/case_folding.h"
#include "tests/support/fixtures.h"

#include <sqlite3.h>

namespace test {
namespace {

class CaseFoldingTest : public ShopTest {
protected:
    QString path() const { return book::Shop::databasePath(folder.path()); }

    /// Leaves the file as the program before did: indexes in the order of SQLite's own NOCASE, version 1.
    void makeOld()
    {
        ASSERT_EQ(asTheShell("REINDEX NOCASE; PRAGMA user_version = "
                      + QString::number(book::databaseFormat.caselessSince - 1)),
            "ok");
    }

    /// What a connection without our collation, such as the sqlite3 shell's, gets for this statement.
    QString asTheShell(const QString& statement)
    {
        sqlite3* handle = nullptr;
        sqlite3_open(qUtf8Printable(path()), &handle);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> shell(handle, sqlite3_close);
        return sqlite3_exec(handle, qUtf8Printable(statement), nullptr, nullptr, nullptr) == SQLITE_OK
            ? "ok"
            : QString::fromUtf8(sqlite3_errmsg(handle));
    }

    std::string plan(const QString& query, const db::Values& parameters)
    {
        QStringList steps;
        for (const db::Row& row : file->all("EXPLAIN QUERY PLAN " + query, parameters))
            steps.append(row.text(3));
        return steps.join("; ").toStdString();
    }
};

TEST_F(CaseFoldingTest, LikeFoldsEveryLetterKeepsItsWildcardsAndTellsFullWidthFromAscii)
{
    for (const auto& [text, pattern, matches] : std::vector<std::tuple<QString, QString, bool>>{
             {"ÉMILE ZOLA", "%émile%", true}, {"ÉMILE ZOLA", "%zola%", true}, {"Иван Толстой", "%толстой%", true},
             {"ＰＹＴＨＯＮ入门", "%ｐｙｔｈｏｎ%", true}, {"ÖKONOMIE", "%ökonomie%", true},
             {"ÅNGSTRÖM", "ångström", true}, {"ÇA VA", "%ça va", true}, {"ＰＹＴＨＯＮ入门", "%python%", false},
             {"PYTHON", "ｐｙｔｈｏｎ", false}, {"\u212A", "k", true}, // the Kelvin sign folds into ASCII
             {"附年表。", "%年表%", true}, {"年 表", "%年表%", false}, {"小说史", "小_史", true},
             {"Émile", "_MILE", true}, {"红楼梦", "红%梦", true}, {"红楼梦", "%楼", false}, {"a%b", "a%", true},
             {"", "%", true}, {"", "_", false}})
        EXPECT_EQ(sql("SELECT ? LIKE ?", {text, pattern}), matches ? "1" : "0")
            << text.toStdString() << " LIKE " << pattern.toStdString();
    EXPECT_EQ(sql("SELECT 'a%b' LIKE 'A!%B' ESCAPE '!', 'axb' LIKE 'a!%b' ESCAPE '!', NULL LIKE 'a'"), "1|0|");
}

TEST_F(CaseFoldingTest, NamesAndIdsAreOneWhateverTheCaseOfTheirLetters)
{
    sql("INSERT INTO 图书分类 VALUES ('É1', 'ÇA VA', 'É1')");
    EXPECT_THROW(sql("INSERT INTO 图书分类 VALUES ('C2', 'ça va', 'C2')"), db::Error);
    EXPECT_THROW(sql("INSERT INTO 图书分类 VALUES ('é1', '另一类', 'é1')"), db::Error);
    sql("INSERT INTO 图书分类 VALUES ('Ｅ1', '全角', 'Ｅ1')");
    EXPECT_EQ(sql("SELECT 图书分类号 FROM 图书分类 WHERE 图书分类 IN ('ça va', '全角') ORDER BY 1"), "É1;Ｅ1");
    EXPECT_EQ(sql("SELECT 图书分类 FROM 图书分类 WHERE 图书分类号 = 'e1'"), "");
}

TEST_F(CaseFoldingTest, IndexesServeLookupsByIdAndPrefixes)
{
    EXPECT_THAT(plan("SELECT 姓名 FROM 会员表 WHERE 会员卡号 = ?", {"m1"}), testing::HasSubstr("USING INDEX"));
    const db::Condition month = db::like("日期", "2020-6-%");
    EXPECT_THAT(plan("SELECT sum(数量) FROM 售书记录 WHERE " + month.sql, month.parameters),
        testing::HasSubstr("USING COVERING INDEX 售书记录_按日期 (日期>? AND 日期<?)"));

    sql("INSERT INTO 售书记录 (图书编号, 数量, 会员卡号, 实际打折, 实收金额, 日期) VALUES "
        "('B1', 1, 'M1', 1, 1, '2020-6-1.'), ('B1', 2, 'M1', 1, 1, '2020-6-30.'), ('B1', 4, 'M1', 1, 1, '2020-60-1.'), "
        "('B1', 8, 'M1', 1, 1, '2020-7-1.'), ('B1', 16, 'M1', 1, 1, '2020-6.')");
    for (const auto& [pattern, sum] : {std::pair{"2020-6-%", "3"}, {"2020-6-30.", "2"}, {"2020-%", "31"}})
        EXPECT_EQ(sql("SELECT sum(数量) FROM 售书记录 WHERE " + db::like("日期", pattern).sql,
                      db::like("日期", pattern).parameters),
            sum)
            << pattern;
}

TEST_F(CaseFoldingTest, AnOldFileIsSortedAnewOnceAndStaysOpenToOtherPrograms)
{
    makeOld();
    // SQLite's own NOCASE puts ÉB before éA, and ours after it.
    ASSERT_EQ(asTheShell("INSERT INTO 会员表 (会员卡号, 姓名) VALUES ('ÉB', '甲'), ('éA', '乙'), ('ÖKONOM', '丙')"),
        "ok");

    db::Database reopened(path(), book::databaseFormat);
    EXPECT_EQ(reopened.text("PRAGMA user_version"), QString::number(book::databaseFormat.schemaVersion));
    EXPECT_EQ(reopened.text("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(
        reopened.texts("SELECT 会员卡号 FROM 会员表 WHERE 会员卡号 IN ('éb', 'ÉA', 'ökonom', 'm1') ORDER BY 1"),
        QStringList({"M1", "éA", "ÉB", "ÖKONOM"}));

    const QString schemaVersion = *reopened.text("PRAGMA schema_version");
    EXPECT_EQ(db::Database(path(), book::databaseFormat).text("PRAGMA schema_version"), schemaVersion);

    // What other programs mostly write, keys of ASCII and Chinese, sorts alike in both orders.
    EXPECT_EQ(asTheShell("INSERT INTO 会员表 (会员卡号, 姓名) VALUES ('m2', '丁'), ('会员3', '戊')"), "ok");
    EXPECT_EQ(reopened.text("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(reopened.texts("SELECT 姓名 FROM 会员表 WHERE 会员卡号 IN ('M2', '会员3') ORDER BY 1"),
        QStringList({"丁", "戊"}));
}

TEST_F(CaseFoldingTest, AnOldFileWhoseKeysWouldClashOpensAsItIs)
{
    makeOld();
    ASSERT_EQ(asTheShell("INSERT INTO 会员表 (会员卡号, 姓名) VALUES ('ÉMILE', '甲'), ('émile', '乙')"), "ok");

    db::Database reopened(path(), book::databaseFormat);
    EXPECT_EQ(reopened.text("PRAGMA user_version"), QString::number(book::databaseFormat.caselessSince - 1));
    EXPECT_EQ(reopened.texts("SELECT 姓名 FROM 会员表 WHERE 会员卡号 IN ('ÉMILE', 'émile') ORDER BY 1"),
        QStringList({"乙", "甲"}));
    EXPECT_EQ(reopened.text("PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace test
