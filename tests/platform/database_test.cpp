/*
 * Tests the database layer on real files: which files it refuses, how an upgrade fails and is
 * tried again, how writes and reads are kept apart, and how rows are listed and changed. Tests of
 * refusals compare the file's bytes before and after, as a refused file must stay untouched. Tests
 * of row lists and of writes over a shown row change the table behind the reader's back with
 * sql(), which plays the part of another copy of the program.
 */
#include "platform/db/passwords.h"
#include "platform/db/patterns.h"
#include "platform/db/row_list.h"
#include "tests/support/fixtures.h"

#include <sys/resource.h>

namespace test {
namespace {

using DatabaseTest = ShopTest;

// Gives the description of the db::Error that the work throws, or an empty string if it throws
// none. Any other exception passes through.
QString failureOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const db::Error& error) {
        return error.description();
    }
    return {};
}

TEST_F(DatabaseTest, ForeignFilesAreRefusedAndLeftAlone)
{
    const QString path = folder.filePath("other");
    // Nothing exists at this path yet. Connecting must fail without leaving a new file behind,
    // which SQLite would by default create.
    db::Database other(path, book::databaseFormat);
    EXPECT_TRUE(failureOf([&] { other.connect(); }).startsWith("找不到数据库文件"));
    EXPECT_FALSE(QFile::exists(path));

    // The empty file matters, as SQLite itself takes one for a new database and would write its
    // tables into it.
    for (const QByteArray& content : {QByteArray(), QByteArray(4096, 'x')}) {
        QFile foreign(path);
        // Opening for reading and writing creates the file in the first round. Without a buffer
        // the content is on disk before the database looks at it, and readAll() below sees what is
        // there then.
        ASSERT_TRUE(foreign.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        foreign.write(content);
        EXPECT_TRUE(failureOf([&] { other.run("CREATE TABLE t (x)"); }).startsWith("该文件不是本程序的数据库"));
        foreign.seek(0);
        EXPECT_EQ(foreign.readAll(), content);
    }

    // Both version numbers are one above this program's, so for this format the shop's own file is
    // too old to be opened.
    db::Database newer(book::Shop::databasePath(folder.path()),
        {book::databaseFormat.applicationId, book::databaseFormat.schemaVersion + 1,
            book::databaseFormat.schemaVersion + 1});
    EXPECT_THROW(newer.connect(), db::Error);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(DatabaseTest, AFileOfANewerProgramIsToldAsSuchAndLeftAlone)
{
    const QByteArray ours = contentOf(filePath);
    const QString newerSchema = "PRAGMA user_version = " + QString::number(book::databaseFormat.schemaVersion + 1);
    for (const auto& [name, makeNewer] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"a newer read version of the file format",
                 [&] {
                     QFile header(filePath);
                     ASSERT_TRUE(header.open(QIODevice::ReadWrite));
                     // Byte 19 of an SQLite header holds the version needed for reading. SQLite
                     // knows 1 and 2, so 3 makes it refuse the file.
                     header.seek(19);
                     header.putChar(3);
                 }},
             {"a newer version of the tables", [&] { ASSERT_EQ(asTheShell(filePath, newerSchema), ""); }},
         }) {
        SCOPED_TRACE(name);
        makeNewer();
        const QByteArray newer = contentOf(filePath);
        db::Database opened(filePath, book::databaseFormat);
        EXPECT_EQ(failureOf([&] { opened.connect(); }),
            "该数据库文件由更新版本的程序建立，本程序不能使用它。请使用新版本的程序。\n" + filePath);
        EXPECT_EQ(contentOf(filePath), newer);
        // Opening for writing alone empties the file first, so the next case starts from exactly
        // the bytes saved at the top and not from the change made here.
        QFile restored(filePath);
        ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
        restored.write(ours);
    }
}

TEST_F(DatabaseTest, AnUpgradeThatFailsIsToldWithItsCauseAndTheFileTakesNoWriteUntilItSucceeds)
{
    for (const int version : {book::databaseFormat.ownOrderVersion, book::databaseFormat.oldestVersion}) {
        SCOPED_TRACE(version);
        // Only the version number is set back; the tables stay as they are. That is enough to make
        // the next connection start an upgrade.
        ASSERT_EQ(asTheShell(filePath, "PRAGMA user_version = " + QString::number(version)), "");
        const QByteArray old = contentOf(filePath);
        db::Database opened(filePath, book::databaseFormat);
        limitFileSizes(4'000); // less than the journal of any change
        // The statement would empty the table. It must not run on the old tables once the upgrade
        // has failed, which the comparison of bytes shows.
        const QString failure = failureOf([&] { opened.run("DELETE FROM 会员表"); });
        // The limit must go before the checks below, since they use the same Database object and
        // expect its second attempt at the upgrade to succeed.
        limitFileSizes(RLIM_INFINITY);
        EXPECT_THAT(failure.toStdString(),
            testing::StartsWith("数据库文件由旧版本的程序建立，更新它没有成功，它保持原样。\n无法读写数据库文件"));
        EXPECT_EQ(contentOf(filePath), old);

        EXPECT_EQ(opened.text("PRAGMA user_version"), QString::number(book::databaseFormat.schemaVersion));
        // No member has this number, so the count is 0, but the statement would throw if writes
        // were still refused.
        EXPECT_EQ(opened.run("DELETE FROM 会员表 WHERE 会员卡号 = 'nobody'"), 0);
    }
}

TEST_F(DatabaseTest, WritesAreDurableAndAReaderCannotWrite)
{
    EXPECT_EQ(sql("SELECT * FROM pragma_synchronous, pragma_journal_mode"), "3|delete");
    db::Database reader = file->readOnly();
    EXPECT_TRUE(reader.exists("SELECT 1 FROM Admin"));
    EXPECT_THROW(reader.run("DELETE FROM Admin"), db::Error);
}

TEST_F(DatabaseTest, ATextKeepsALeadingByteOrderMark)
{
    // On the screen this looks like M1, so losing the mark on the way in or out would turn one
    // member's number into another's.
    const QString impostor = QChar(QChar::ByteOrderMark) + QString("M1");
    sql("INSERT INTO 会员表 (会员卡号, 姓名) VALUES (?, '冒名')", {impostor});
    EXPECT_EQ(sql("SELECT 会员卡号 FROM 会员表 WHERE 姓名 = '冒名'"), impostor);
    const db::RowList members(
        *file, {.source = "会员表", .key = {"会员卡号"}, .order = "rowid", .columns = "姓名"});
    // The list is in the order of rowid, so index 2 is the third member, the one just added. The
    // row is found through the key, which must therefore have kept its mark too.
    EXPECT_EQ(members.read(2).text(0), "冒名");
    const db::Seal seal(folder.filePath("key"));
    EXPECT_EQ(seal.open(seal.close(impostor)), impostor);
}

TEST_F(DatabaseTest, APatternHoldsTheLongestTextOfThreeByteLetters)
{
    const auto search = [this](int letters) {
        // 书 takes three bytes in UTF-8. A limit that counted letters instead of bytes would be
        // passed here long before the longest text is reached.
        return failureOf(
            [&] { file->exists("SELECT caseless_like('', ?)", {'%' + QString(letters, u'书') + '%'}); });
    };
    EXPECT_EQ(search(db::longestPatternText(2)), "");
    EXPECT_THAT(search(db::longestPatternText(2) + 1).toStdString(), testing::HasSubstr("too complex"));
}

TEST(RowKeys, GiveBackWhatWasPacked)
{
    // Mixes falling runs (9, 8, 7), rising runs (100, 101, 102 and 3, 4) and numbers that continue
    // no run (50), so that packing by runs cannot lose or shift a key unseen.
    const std::vector<qint64> numbers{9, 8, 7, 5, 100, 101, 102, 50, 3, 4};
    db::RowKeys packed;
    for (const qint64 number : numbers)
        packed.append(number);
    ASSERT_EQ(packed.size(), std::ssize(numbers));
    for (int index = 0; index < packed.size(); ++index)
        EXPECT_EQ(packed.at(index), db::Values{numbers[index]});

    // With two columns to a key, four appended values make two keys. The empty string is a value
    // like the others and must not be skipped.
    db::RowKeys pairs(2);
    for (const char* text : {"甲", "", "b", "乙丙"})
        pairs.append(text);
    EXPECT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs.at(0), (db::Values{"甲", ""}));
    EXPECT_EQ(pairs.at(1), (db::Values{"b", "乙丙"}));
}

TEST_F(DatabaseTest, ARowListHoldsNoLockAndFetchesLate)
{
    addCatalogue();
    db::Database reader = file->readOnly();
    // The keys are taken here, before the changes below; the texts are fetched when a row is read.
    // So a changed title shows its new text, and a deleted row still counts in size() but reads as
    // empty.
    const db::RowList titles(
        reader, {.source = "Book", .key = {"图书编号"}, .order = "1", .columns = "书名, 定价"});
    EXPECT_EQ(titles.columnNames(), QStringList({"书名", "定价"}));

    sql("UPDATE Book SET 书名 = '石头记' WHERE 图书编号 = 'B1'");
    sql("DELETE FROM Book WHERE 图书编号 = 'B2'");
    EXPECT_EQ(titles.size(), 2);
    EXPECT_EQ(titles.read(0).text(0), "石头记");
    EXPECT_TRUE(titles.read(1).isEmpty());
    // readAll() leaves the vanished row out instead of giving an empty one in its place.
    EXPECT_EQ(titles.readAll().size(), 1U);
    // The list and its reader are still alive. A read lock kept by either would block this delete.
    // One row is left to delete, as B2 has gone already.
    EXPECT_EQ(file->run("DELETE FROM Book"), 1);
}

// What a user saw of a book, in the order in which the query below selects it. The comparison
// covers both fields unless a test names one of them.
struct PricedTitle {
    QString name;
    QString price;

    bool operator==(const PricedTitle&) const = default;
};

TEST_F(DatabaseTest, AWriteOverAShownRowIsRefusedOnlyForAChangeToWhatItCompares)
{
    addCatalogue();
    const auto current = [&] {
        return file->find<PricedTitle>("SELECT 书名, 定价 FROM Book WHERE 图书编号 = 'B1'");
    };
    const PricedTitle shown = *current();
    sql("UPDATE Book SET 定价 = 30 WHERE 图书编号 = 'B1'"); // by another copy

    const QString rename = "UPDATE Book SET 书名 = ? WHERE 图书编号 = 'B1'";
    // The rename does not touch the price, yet it is refused, because without a named field the
    // whole shown record is compared and the price is now 30.
    EXPECT_THROW(db::updateAsShown(*file, shown, current, rename, {"石头记"}), db::RowChanged);
    EXPECT_THROW(
        db::deleteAsShown(*file, shown, current, "DELETE FROM Book WHERE 图书编号 = 'B1'", {}), db::RowChanged);
    EXPECT_EQ(sql("SELECT 书名 FROM Book WHERE 图书编号 = 'B1'"), "红楼梦");

    // Only the name is compared now, so the new price is no obstacle. The result is the row as it
    // was found just before the write: the old name with the price of 30.
    const PricedTitle found = db::updateAsShown(*file, shown, current, rename, {"石头记"}, &PricedTitle::name);
    EXPECT_EQ(found, (PricedTitle{"红楼梦", "30"}));
    // The name itself has changed by now, to 石头记, while `shown` still says 红楼梦.
    EXPECT_THROW(db::updateAsShown(*file, shown, current, rename, {"三国"}, &PricedTitle::name), db::RowChanged);

    const PricedTitle now{"石头记", "30"};
    db::deleteAsShown(*file, now, current, "DELETE FROM Book WHERE 图书编号 = 'B1'", {});
    // The row is gone, which is told apart from a row that has changed.
    EXPECT_THROW(
        db::deleteAsShown(*file, now, current, "DELETE FROM Book WHERE 图书编号 = 'B1'", {}), db::RowMissing);
    EXPECT_EQ(sql("SELECT 图书编号 FROM Book"), "B2");
}

} // namespace
} // namespace test
