#include "tests/support/fixtures.h"

#include <QDir>
#include <QtEndian>

namespace test {
namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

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
    void isRefusedWith(const QString& part)
    {
        start();
        user.seesPart(part, "Pavrel", Icon::Critical);
    }
};

/// A journal's layout, as its first header states it.
struct Layout {
    qint64 sectorSize;
    qint64 pageSize;
    qint64 firstRecords;
    qint64 recordSize() const { return pageSize + 8; }
    qint64 secondHeader() const
    {
        return (sectorSize + firstRecords * recordSize() + sectorSize - 1) / sectorSize * sectorSize;
    }
};

template <class Program>
class JournalTest : public Program {
protected:
    JournalTest()
    {
        this->file->runScript(
            "CREATE TABLE filler (x TEXT) STRICT; WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL "
            "SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO filler SELECT printf('%.*c', 100, 'a') "
            "FROM n");
        before = this->everything();
        pristine = contentOf(path());
    }

    QString path() const { return this->databasePath(); }
    QString journal() const { return path() + "-journal"; }

    /// Leaves the file as a crash does in the middle of a change that had spilled into the file: both files as
    /// they were at that moment.
    Layout crash()
    {
        this->file->runScript("PRAGMA cache_size = 5; BEGIN; UPDATE filler SET x = upper(x)");
        const QByteArray file = contentOf(path());
        const QByteArray journalContent = contentOf(journal());
        this->file->run("ROLLBACK");
        this->file->runScript("PRAGMA cache_size = -2000");
        write(path() + ".crashed", file);
        QFile::remove(path());
        EXPECT_TRUE(QFile::rename(path() + ".crashed", path())); // so that the connections open it anew
        write(journal(), journalContent);
        const auto number = [&](int at) { return qFromBigEndian<quint32>(journalContent.constData() + at); };
        const Layout layout{number(20), number(24), number(8)};
        EXPECT_GT(layout.firstRecords, 1) << "no page was written before the commit";
        return layout;
    }

    /// Puts the file back as it was before the crash.
    void recover()
    {
        QFile::remove(journal());
        write(path() + ".crashed", pristine);
        QFile::remove(path());
        ASSERT_TRUE(QFile::rename(path() + ".crashed", path()));
    }

    QString before;
    QByteArray pristine;
};

using Programs = testing::Types<ShopProgram, LibraryProgram>;
TYPED_TEST_SUITE(JournalTest, Programs);

TYPED_TEST(JournalTest, AWholeJournalIsPlayedBack)
{
    this->crash();
    this->opens();
    EXPECT_FALSE(QFile::exists(this->journal()));
    EXPECT_EQ(this->everything(), this->before);
    EXPECT_EQ(this->sql("PRAGMA integrity_check"), "ok");
}

TYPED_TEST(JournalTest, AJournalThatWouldBePlayedBackInPartIsRefusedAndKept)
{
    const std::vector<std::pair<const char*, std::function<void(QByteArray&, const Layout&)>>> damages{
        {"cut after its first byte", [](QByteArray& journal, const Layout&) { journal.resize(1); }},
        {"cut in the mark that begins it", [](QByteArray& journal, const Layout&) { journal.resize(4); }},
        {"with a byte of that mark changed", [](QByteArray& journal, const Layout&) { journal[3] = 0; }},
        {"cut in its first header", [](QByteArray& journal, const Layout&) { journal.resize(16); }},
        {"cut in its first record",
            [](QByteArray& journal, const Layout& at) { journal.resize(at.sectorSize + at.recordSize() / 2); }},
        {"one byte short of its first segment",
            [](QByteArray& journal, const Layout& at) {
                journal.resize(at.sectorSize + at.firstRecords * at.recordSize() - 1);
            }},
        {"cut in the mark that begins its second segment",
            [](QByteArray& journal, const Layout& at) {
                EXPECT_GT(journal.size(), at.secondHeader() + 4);
                journal.resize(at.secondHeader() + 4);
            }},
        {"a byte of a page changed",
            [](QByteArray& journal, const Layout& at) {
                journal[at.sectorSize + 4 + at.pageSize - 200] =
                    char(~journal[at.sectorSize + 4 + at.pageSize - 200]);
            }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const Layout layout = this->crash();
        QByteArray journal = contentOf(this->journal());
        damage(journal, layout);
        write(this->journal(), journal);
        const QByteArray file = contentOf(this->path());

        this->isRefusedWith("程序上次异常结束时，数据库文件已损坏");
        EXPECT_EQ(contentOf(this->path()), file);
        EXPECT_EQ(contentOf(this->journal()), journal);
        this->recover();
    }
    this->opens();
    EXPECT_EQ(this->everything(), this->before);
}

TYPED_TEST(JournalTest, AJournalThatAnotherCopyIsWritingIsNotJudged)
{
    this->file->runScript("BEGIN IMMEDIATE; UPDATE filler SET x = upper(x) WHERE rowid <= 10");
    // A count of records that the journal lacks, which only a crash could leave.
    QFile journal(this->journal());
    ASSERT_TRUE(journal.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    journal.seek(8);
    journal.write(QByteArray::fromHex("000003E8"));
    this->opens();
    this->file->run("COMMIT");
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
        this->isRefusedWith(cause);
        this->isRefusedWith(journal);
        obeyPermissions(false);
        QFile::setPermissions(locked, before);
        this->recover();
    }
}

} // namespace
} // namespace test
