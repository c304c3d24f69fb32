/*
 * Provokes the states that a crash can leave in a database and its rollback journal, then opens
 * the real program on them and checks whether it plays the journal back or refuses. The two
 * program classes give the shop and the library the same three members, so one typed suite runs
 * every case against both. A case usually starts from a crash, damages or swaps one of the two
 * files, and expects a refusal that changes neither. The fixture keeps the bytes and the listing
 * from before the crash. Recovery restores those bytes, so cases in a loop don't build on each
 * other.
 */
#include "platform/ui/progress.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QtEndian>

#include <sys/stat.h>

namespace test {
namespace {

// A file that can't be opened gives an empty array, so a missing file and an empty one look alike
// here. Cases that care about the difference ask QFile::exists as well.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertions leave only this function when they fail, and the caller goes on. They need a
// function that returns void, which is why crashIn, with a result to return, uses EXPECT_TRUE
// instead.
void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

// Journal numbers are big-endian whatever the machine. Nothing is checked here, so the caller must
// make sure that four bytes follow the offset.
quint32 numberAt(const QByteArray& content, qint64 at)
{
    return qFromBigEndian<quint32>(content.constData() + at);
}

void setNumberAt(QByteArray& content, qint64 at, quint32 number)
{
    qToBigEndian(number, content.data() + at);
}

/// Leaves the file as a crash does in the middle of a change that had spilled into it: both files as they were at
/// that moment. Returns the journal.
QByteArray crashIn(db::Database& file, const QString& path, const QString& change)
{
    // With room for only five pages in the cache, a change that touches more has to write pages
    // into the database before its commit. That forces the journal out first and gives the
    // half-changed file that the tests need.
    file.runScript("PRAGMA cache_size = 5; BEGIN; " + change);
    const QByteArray crashed = contentOf(path);
    const QByteArray journal = contentOf(path + "-journal");
    // Both files are copied while the transaction is open, because the rollback undoes the spilled
    // pages and ends the journal. The copies are put in place only afterwards, when this
    // connection no longer has a transaction on them.
    file.run("ROLLBACK");
    file.runScript("PRAGMA cache_size = -2000");
    write(path + ".crashed", crashed);
    QFile::remove(path);
    EXPECT_TRUE(QFile::rename(path + ".crashed", path)); // so that the connections open it anew
    write(path + "-journal", journal);
    return journal;
}

// Adapts the shop to the suite. The shop reports a bad file under the title of its sign-in error,
// so a refusal has to be provoked by signing in and not merely by starting.
class ShopProgram : public ShopTest {
protected:
    QString databasePath() const { return book::Shop::databasePath(folder.path()); }
    void opens()
    {
        signIn("admin");
        EXPECT_EQ(user.window(), "FrmMain");
    }
    void isRefusedWith(const QString& part)
    {
        signIn("admin");
        user.seesPart(part, "登陆错误");
    }
};

class LibraryProgram : public LibraryTest {
protected:
    QString databasePath() const { return pavrel::Library::databasePath(folder.path()); }
    void opens()
    {
        signIn();
        EXPECT_EQ(user.window(), "MDIMain");
    }
    // The library reports a bad file as soon as it starts, so no sign-in takes place here.
    void isRefusedWith(const QString& part)
    {
        start();
        user.seesPart(part, "Pavrel", Icon::Critical);
    }
};

/// A journal's layout, as its first header states it.
struct Layout {
    // Crash fills these members by position from the header's offsets 20, 24, 8 and 16, so their
    // order matters.
    qint64 sectorSize;
    qint64 pageSize;
    qint64 firstRecords;
    quint32 initialPages;
    // A record is a page with four bytes of page number before it and four of checksum after it.
    qint64 recordSize() const { return pageSize + 8; }
    qint64 record(int index) const { return sectorSize + index * recordSize(); }
    qint64 secondHeader() const
    {
        // A segment's header begins at a sector boundary, so the end of the first segment is
        // rounded up. With sectors of 512 bytes, pages of 4096 and 3 records, the segment ends at
        // 512 + 3 * 4104 = 12824, and the second header stands at 13312.
        return (sectorSize + firstRecords * recordSize() + sectorSize - 1) / sectorSize * sectorSize;
    }
};

template <class Program>
class JournalTest : public Program {
protected:
    JournalTest()
    {
        // With an index, so that a file left with part of a change fails SQLite's check.
        this->file->runScript(
            "CREATE TABLE filler (x TEXT) STRICT; CREATE INDEX filler_x ON filler (x); WITH RECURSIVE n(i) AS "
            "(VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO filler SELECT printf('%.*c', "
            "100, 'a') FROM n");
        before = this->everything();
        pristine = contentOf(path());
        // This replaces the program's way of running long work by one that notes the announcement
        // and runs the work at once. The hook has to call work itself, or the check of the file
        // would never happen.
        db::setLongWork([this](const QString& what, const std::function<void()>& work) {
            said.append(what);
            work();
        });
    }
    // The hook holds a pointer to this fixture, so it must be replaced before the fixture is gone.
    ~JournalTest() override { db::setLongWork(ui::runLongWork); }

    QString path() const { return this->databasePath(); }
    QString journal() const { return path() + "-journal"; }

    /// Leaves the file as a crash does in the middle of a change that had spilled into it.
    Layout crash()
    {
        const QByteArray content = crashIn(*this->file, path(), "UPDATE filler SET x = upper(x)");
        const Layout layout{
            numberAt(content, 20), numberAt(content, 24), numberAt(content, 8), numberAt(content, 16)};
        // The damages below reach into a second segment. A journal long enough to hold one also
        // shows that the first segment was closed and pages were spilled, without which the file
        // would not be half changed at all.
        EXPECT_GT(content.size(), layout.secondHeader() + layout.sectorSize)
            << "no page was written before the commit";
        return layout;
    }

    /// Replaces the journal by this content, and returns what the file holds.
    QByteArray putJournal(const QByteArray& content)
    {
        write(journal(), content);
        return contentOf(path());
    }

    /// Expects the program to refuse the file with `part`, and both files to stay as they are.
    void isRefusedAndKept(const QString& part)
    {
        // Both files are read before the program starts, so that even a refusal that first wrote
        // something would show.
        const QByteArray file = contentOf(path());
        const QByteArray journalContent = contentOf(journal());
        this->isRefusedWith(part);
        EXPECT_EQ(contentOf(path()), file);
        EXPECT_EQ(contentOf(journal()), journalContent);
    }

    /// Puts the file back as it was before the crash.
    void recover()
    {
        // The journal goes before the file is replaced. Left beside the restored file, it could be
        // played back over it at the next opening.
        QFile::remove(journal());
        putFile(pristine);
    }

    /// Replaces the file by this content, so that the connections open it anew.
    void putFile(const QByteArray& content)
    {
        write(path() + ".new", content);
        // QFile::rename doesn't overwrite an existing file, so the old one has to be removed
        // first.
        QFile::remove(path());
        ASSERT_TRUE(QFile::rename(path() + ".new", path()));
    }

    QString before;
    QByteArray pristine;
    QStringList said; ///< what the program said of long work
};

using Programs = testing::Types<ShopProgram, LibraryProgram>;
TYPED_TEST_SUITE(JournalTest, Programs);

// The list of announcements must hold exactly one entry, so the whole file is checked once and not
// again. The restored file is compared byte by byte as well as by its listing, since a page could
// differ without changing a row.
TYPED_TEST(JournalTest, AWholeJournalIsPlayedBackAfterACheckOfTheWholeFile)
{
    this->crash();
    this->opens();
    EXPECT_EQ(this->said, QStringList("正在检查数据库文件，请稍候……"));
    EXPECT_FALSE(QFile::exists(this->journal()));
    EXPECT_EQ(contentOf(this->path()), this->pristine);
    EXPECT_EQ(this->everything(), this->before);
}

TYPED_TEST(JournalTest, AJournalThatWouldNotRestoreTheFileWholeIsRefusedAndKept)
{
    using Damage = std::function<void(QByteArray&, const Layout&)>;
    // Each entry changes a fresh copy of a good journal in one way. The page numbers and the page
    // counts are not covered by a record's checksum, so the entries that alter them leave records
    // whose checksums still hold.
    const std::vector<std::pair<const char*, Damage>> damages{
        {"cut after its first byte", [](QByteArray& journal, const Layout&) { journal.resize(1); }},
        {"cut in the mark that begins it", [](QByteArray& journal, const Layout&) { journal.resize(4); }},
        {"with a byte of that mark changed", [](QByteArray& journal, const Layout&) { journal[3] = 0; }},
        {"cut in its first header", [](QByteArray& journal, const Layout&) { journal.resize(16); }},
        {"cut in its first record",
            [](QByteArray& journal, const Layout& at) { journal.resize(at.record(0) + at.recordSize() / 2); }},
        {"one byte short of its first segment",
            [](QByteArray& journal, const Layout& at) { journal.resize(at.record(int(at.firstRecords)) - 1); }},
        {"cut in the mark that begins its second segment",
            [](QByteArray& journal, const Layout& at) {
                // QByteArray::resize also lengthens, so a journal that ended earlier would be
                // padded here and not cut.
                EXPECT_GT(journal.size(), at.secondHeader() + 4);
                journal.resize(at.secondHeader() + 4);
            }},
        {"cut where its second segment begins",
            [](QByteArray& journal, const Layout& at) { journal.resize(at.secondHeader()); }},
        {"with its second header zeroed",
            [](QByteArray& journal, const Layout& at) {
                // The header's fields take 28 bytes: the mark of 8 and five numbers of 4.
                journal.replace(at.secondHeader(), 28, QByteArray(28, 0));
            }},
        {"with the mark of its second header zeroed",
            [](QByteArray& journal, const Layout& at) { journal.replace(at.secondHeader(), 8, QByteArray(8, 0)); }},
        {"a byte of a page changed",
            [](QByteArray& journal, const Layout& at) {
                // The checksum samples every 200th byte, counted back from the page's end, so this
                // is one that it covers. The 4 steps over the page number, and the complement
                // differs from the old byte whatever that was.
                journal[at.record(0) + 4 + at.pageSize - 200] =
                    char(~journal[at.record(0) + 4 + at.pageSize - 200]);
            }},
        {"a byte of a page changed that the checksum skips",
            [](QByteArray& journal, const Layout& at) {
                // In a page of 4096 bytes the samples fall at 3896, 3696 and so on down to 96.
                // Byte 0 is never among them, so the checksum still agrees and the damage has to
                // be noticed by other means.
                journal[at.record(0) + 4] = char(~journal[at.record(0) + 4]);
            }},
        {"a first page count of 0", [](QByteArray& journal, const Layout&) { setNumberAt(journal, 16, 0); }},
        {"a smaller first page count",
            [](QByteArray& journal, const Layout& at) { setNumberAt(journal, 16, at.initialPages - 1); }},
        {"a larger first page count",
            [](QByteArray& journal, const Layout& at) { setNumberAt(journal, 16, at.initialPages + 300'000); }},
        {"a page beyond the first page count",
            [](QByteArray& journal, const Layout& at) { setNumberAt(journal, at.record(0), at.initialPages + 1); }},
        {"a page twice",
            [](QByteArray& journal, const Layout& at) {
                // The first record of the second segment gets the page number of the first record
                // of all. Its own page is then missing from the journal, and another page appears
                // with two contents.
                setNumberAt(journal, at.secondHeader() + at.sectorSize, numberAt(journal, at.record(0)));
            }},
    };
    // Every round makes its own crash and ends with the untouched file, so one damage can't hide
    // or cause the refusal of the next. The opening after the loop shows that the refusals left a
    // program that still works.
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const Layout layout = this->crash();
        QByteArray journal = contentOf(this->journal());
        damage(journal, layout);
        this->putJournal(journal);
        this->isRefusedAndKept("程序上次异常结束时，数据库文件已损坏");
        this->recover();
    }
    this->opens();
    EXPECT_EQ(this->everything(), this->before);
}

TYPED_TEST(JournalTest, AJournalOfAnotherMomentOrFileIsRefusedAndKept)
{
    this->crash();
    const QByteArray earlier = contentOf(this->journal());
    this->recover();
    // Two committed changes move the file on from the moment that the earlier journal belongs to.
    // That journal is whole in itself, so only a comparison with the file can tell that it doesn't
    // fit.
    for (const char* posting : {"INSERT INTO filler VALUES ('b')", "DELETE FROM filler WHERE rowid % 7 = 0"})
        this->file->run(posting);
    const QString later = this->everything();
    {
        SCOPED_TRACE("this file's journal of an earlier crash");
        this->putJournal(earlier);
        this->isRefusedAndKept("程序上次异常结束时，数据库文件已损坏");
        QFile::remove(this->journal());
    }
    {
        SCOPED_TRACE("another file's journal");
        const QString other = this->folder.filePath("other.db");
        write(other, {});
        asTheShell(other,
            "CREATE TABLE t (x TEXT); CREATE INDEX t_x ON t (x); WITH RECURSIVE n(i) AS (VALUES (1) "
            "UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO t SELECT printf('%.*c', 90, "
            "'z') FROM n");
        db::Database otherFile(other, {0, 0, 0});
        // The crash happens to the other file, and only the returned bytes of its journal are put
        // beside the database under test.
        this->putJournal(crashIn(otherFile, other, "UPDATE t SET x = upper(x)"));
        this->isRefusedAndKept("程序上次异常结束时，数据库文件已损坏");
        QFile::remove(this->journal());
    }
    this->opens();
    EXPECT_EQ(this->everything(), later);
}

TYPED_TEST(JournalTest, AJournalBesideABackupCopiedBackOverItsFileIsRefusedAndKept)
{
    // Without an index, the backup's pages and the journal's make a file that SQLite's check finds sound.
    this->file->runScript("CREATE TABLE notes (x TEXT) STRICT; WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT "
                          "i + 1 FROM n WHERE i < 3000) INSERT INTO notes SELECT printf('%.*c', 90, 'a') FROM n");
    const QByteArray backup = contentOf(this->path());
    const QString backedUp = this->everything();
    // The new text is as long as the old, so the rows keep their places and the pages of backup
    // and journal fit together without a structural error. Such a mixture would show rows with a's
    // and rows with b's.
    this->file->run("UPDATE notes SET x = replace(x, 'a', 'b')");
    crashIn(*this->file, this->path(), "UPDATE notes SET x = upper(x)");
    write(this->path() + ".backup", backup);
    // Only the database is replaced. The journal that crashIn left beside it stays, as it would
    // when someone copies a backup over the damaged file.
    QFile::remove(this->path());
    ASSERT_TRUE(QFile::rename(this->path() + ".backup", this->path()));
    this->isRefusedAndKept("程序上次异常结束时，数据库文件已损坏");
    QFile::remove(this->journal());
    this->opens();
    EXPECT_EQ(this->everything(), backedUp);
}

TYPED_TEST(JournalTest, AJournalOfAnotherFileOfTheSameMomentIsRefusedAndKept)
{
    this->file->runScript("CREATE TABLE notes (x TEXT) STRICT");
    const QByteArray empty = contentOf(this->path());
    // Two files made alike, each with a row of its own, have the same first page.
    const auto withRow = [&](const char* row) {
        // Both files start from the same bytes and get one insert of a text of equal length, so
        // whatever the first page records of the file's history is equal too.
        this->putFile(empty);
        this->file->run("INSERT INTO notes VALUES (?)", {row});
        return contentOf(this->path());
    };
    const QByteArray other = withRow("乙馆读者");
    const QByteArray own = withRow("甲馆读者");
    // A commit of rows that make the file grow, cut before it had written any page.
    this->file->runScript("BEGIN; WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                          "INSERT INTO notes SELECT printf('%.*c', 90, 'n') FROM n");
    QByteArray journal = contentOf(this->journal());
    this->file->run("ROLLBACK");
    // The count of the first segment is given as 0 because only the sector size, page size and
    // record size are used here.
    const Layout layout{numberAt(journal, 20), numberAt(journal, 24), 0, numberAt(journal, 16)};
    // The journal was copied before its header was completed, so the mark and the count are filled
    // in by hand. The count follows from the length: with sectors of 512 bytes and pages of 4096,
    // a journal of 8720 bytes holds (8720 - 512) / 4104 = 2 records.
    journal.replace(0, 8, QByteArray::fromHex("D9D505F920A163D7"));
    setNumberAt(journal, 8, quint32((journal.size() - layout.sectorSize) / layout.recordSize()));
    // This is what makes the case hard. If the first pages differed, a look at them alone would be
    // enough to refuse the journal, and the test would prove less.
    ASSERT_EQ(other.mid(0, 4096), own.mid(0, 4096));

    this->putFile(other);
    this->putJournal(journal);
    this->isRefusedAndKept("程序上次异常结束时，数据库文件已损坏");
    // The same journal beside its own file has to be accepted, which shows that the refusal came
    // from the file and not from the header completed above. No page had been written yet, so
    // playing it back gives exactly the same bytes.
    this->putFile(own);
    this->putJournal(journal);
    this->opens();
    EXPECT_EQ(contentOf(this->path()), own);
}

// With no record to restore from, the spilled pages stay in the file. The index on the filler
// table no longer matches its rows then, which is how a check can find the damage.
TYPED_TEST(JournalTest, AFileThatACrashLeftDamagedBesideAJournalWithNothingToPlayBackIsRefused)
{
    for (const auto& [name, journal] : std::vector<std::pair<const char*, std::function<QByteArray(QByteArray)>>>{
             {"an empty journal", [](const QByteArray&) { return QByteArray(); }},
             {"a journal whose count is 0",
                 [](QByteArray journal) {
                     setNumberAt(journal, 8, 0);
                     return journal;
                 }},
         }) {
        SCOPED_TRACE(name);
        this->crash();
        this->putJournal(journal(contentOf(this->journal())));
        this->isRefusedAndKept("程序上次异常结束时，数据库文件已损坏");
        this->recover();
    }
    // Beside a whole file, such a journal is checked once and goes.
    this->putJournal({});
    this->opens();
    EXPECT_FALSE(QFile::exists(this->journal()));
    EXPECT_EQ(this->everything(), this->before);
}

TYPED_TEST(JournalTest, AJournalThatIsNotAPlainFileIsRefusedAtOnceAndNamed)
{
    const QString journal = this->journal();
    const QString whole = journal + ".whole";
    this->crash();
    // The good journal is set aside under another name. It serves as the target of the symbolic
    // link, and it is needed again at the end to show that the database can still be restored.
    ASSERT_TRUE(QFile::rename(journal, whole));
    const QByteArray crashed = contentOf(this->path());
    const std::vector<std::pair<QString, std::function<bool()>>> kinds{
        {"数据库的日志文件是一个文件夹，不是普通文件，程序不能用它恢复数据库。请查看并移走它。",
            [&] { return QDir().mkdir(journal); }},
        {"数据库的日志文件是一个命名管道，不是普通文件，程序不能用它恢复数据库。请查看并移走它。",
            [&] { return mkfifo(QFile::encodeName(journal).constData(), 0600) == 0; }},
        {"数据库的日志文件是一个符号链接，不是普通文件，程序不能用它恢复数据库。请查看并移走它。",
            [&] { return QFile::link(whole, journal); }},
        {"数据库的日志文件是一个无效的符号链接，不是普通文件，程序不能用它恢复数据库。请查看并移走它。",
            [&] { return QFile::link(journal + ".gone", journal); }},
    };
    for (const auto& [message, make] : kinds) {
        SCOPED_TRACE(message.toStdString());
        ASSERT_TRUE(make());
        // The variant that compares both files isn't used here, since it would read the journal,
        // and opening a named pipe for reading waits until somebody writes to it.
        this->isRefusedWith(message + '\n' + QDir::toNativeSeparators(journal));
        EXPECT_EQ(contentOf(this->path()), crashed);
        // QFile::remove takes away the pipe and the links, without touching a link's target. It
        // fails on the folder, which rmdir then removes.
        ASSERT_TRUE(QFile::remove(journal) || QDir().rmdir(journal));
    }
    ASSERT_TRUE(QFile::rename(whole, journal));
    this->opens();
    EXPECT_EQ(this->everything(), this->before);
}

TYPED_TEST(JournalTest, AJournalThatAnotherCopyIsWritingIsNotJudged)
{
    // The fixture's own connection plays the other copy. It holds its write lock during the
    // opening, so the journal belongs to a living transaction and not to a crash.
    this->file->runScript("BEGIN IMMEDIATE; UPDATE filler SET x = upper(x) WHERE rowid <= 10");
    // A count of records that the journal lacks, which only a crash could leave.
    QFile journal(this->journal());
    // Opened for reading and writing, the journal isn't truncated, and without a buffer the
    // altered count is in the file before the program starts.
    ASSERT_TRUE(journal.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    journal.seek(8);
    // The bytes state 1000 records at offset 8, far more than a change to ten rows needs.
    journal.write(QByteArray::fromHex("000003E8"));
    this->opens();
    this->file->run("COMMIT");
    // GLOB distinguishes case, so only the ten rows in capitals count. The commit must succeed
    // with them although the program was opened in the middle of it.
    EXPECT_EQ(this->sql("SELECT count(*) FROM filler WHERE x GLOB 'A*'"), "10");
    EXPECT_EQ(this->sql("PRAGMA integrity_check"), "ok");
}

TYPED_TEST(JournalTest, AJournalThatCannotBePlayedBackNamesTheFileToMend)
{
    const QString journal = QDir::toNativeSeparators(this->journal());
    const std::vector<std::tuple<QString, QFile::Permissions, QString>> faults{
        {QFileInfo(this->path()).path(), QFile::ReadOwner | QFile::ExeOwner, "数据库所在的文件夹必须可以写入"},
        {this->journal(), {}, "无法读写数据库的日志文件，请检查它的权限。\n"},
    };
    for (const auto& [locked, permissions, cause] : faults) {
        SCOPED_TRACE(cause.toStdString());
        this->crash();
        const QFile::Permissions before = QFile::permissions(locked);
        QFile::setPermissions(locked, permissions);
        obeyPermissions(true);
        // The cause and the journal's path are looked for in two separate openings, because each
        // call deals with one message and checks one part of it.
        this->isRefusedWith(cause);
        this->isRefusedWith(journal);
        obeyPermissions(false);
        // The permissions come back before the recovery, which has to remove the journal and
        // create a file in the same folder.
        QFile::setPermissions(locked, before);
        this->recover();
    }
}

} // namespace
} // namespace test
