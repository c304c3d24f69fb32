#include "tests/support/fixtures.h"

#include <QScopeGuard>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace test {
namespace {

using testing::HasSubstr;

/// Writes `to` over the last `from` on the first page of `tree`, a table or an index, as a disk does that damages
/// a page without a word.
void changeOnPage(
    db::Database& file, const QString& path, const QString& tree, const QByteArray& from, const QByteArray& to)
{
    const qint64 page = file.text("SELECT rootpage FROM sqlite_schema WHERE name = ?", {tree})->toLongLong();
    const qint64 pageSize = file.text("PRAGMA page_size")->toLongLong();
    QFile content(path);
    ASSERT_TRUE(content.open(QIODevice::ReadWrite));
    ASSERT_TRUE(content.seek((page - 1) * pageSize));
    QByteArray bytes = content.read(pageSize);
    const qsizetype at = bytes.lastIndexOf(from);
    ASSERT_GE(at, 0) << "not on the page of " << tree.toStdString();
    bytes.replace(at, to.size(), to);
    ASSERT_TRUE(content.seek((page - 1) * pageSize));
    ASSERT_EQ(content.write(bytes), pageSize);
}

/// Points the first free block of a page before its cells, which SQLite finds only when it writes the page.
void breakFreeSpace(const QString& path, qint64 page)
{
    QFile content(path);
    ASSERT_TRUE(content.open(QIODevice::ReadWrite));
    ASSERT_TRUE(content.seek((page - 1) * 4096 + 1));
    ASSERT_EQ(content.write(QByteArray("\0\1", 2)), 2);
}

/// Marks the file as of a later format, which SQLite only reads.
void setWriteVersion(const QString& path, char version)
{
    QFile content(path);
    ASSERT_TRUE(content.open(QIODevice::ReadWrite));
    ASSERT_TRUE(content.seek(18));
    ASSERT_TRUE(content.putChar(version));
}

/// Holds the file as another copy of a program does while it checks and plays back the journal of a crash: the
/// journal beside it, and the file's exclusive lock without a writer's, for as long as it lasts.
class JournalCheckElsewhere {
public:
    JournalCheckElsewhere(const QString& path, std::chrono::milliseconds lasting)
        : m_journal(path + "-journal")
        , m_file(open(qUtf8Printable(path), O_RDWR))
    {
        QFile journal(m_journal);
        EXPECT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.write(QByteArray(512, 'j'));
        // SQLite's pending byte and the readers' bytes after the writer's.
        constexpr off_t pending = 0x40000000;
        for (const auto& [start, length] : {std::pair<off_t, off_t>{pending, 1}, {pending + 2, 510}}) {
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = start;
            lock.l_len = length;
            EXPECT_EQ(fcntl(m_file, F_OFD_SETLK, &lock), 0);
        }
        m_end = std::thread([this, lasting] {
            std::this_thread::sleep_for(lasting);
            QFile::remove(m_journal);
            close(m_file); // and with it the locks
        });
    }
    ~JournalCheckElsewhere() { m_end.join(); }
    Q_DISABLE_COPY_MOVE(JournalCheckElsewhere)

private:
    QString m_journal;
    int m_file;
    std::thread m_end;
};

/// Longer than a lock held by another program is waited for.
constexpr std::chrono::milliseconds longCheck{3'000};
const QString checkNotice = "正在检查数据库文件，请稍候……";

struct ShopDamage {
    const char* name;
    std::function<void(db::Database& file, const QString& path)> cause;
};

void PrintTo(const ShopDamage& damage, std::ostream* out)
{
    *out << damage.name;
}

class ShopDamageTest : public ShopTest, public testing::WithParamInterface<ShopDamage> {};

// Neither lets the clerk's sign-in see anything amiss.
const std::vector<ShopDamage> shopDamages{
    {"AnIndexThatLostARow",
        [](db::Database& file, const QString& path) {
            changeOnPage(file, path, "sqlite_autoindex_Admin_1", "M1", "M3");
        }},
    {"FreeSpaceCorruption", [](db::Database&, const QString& path) { breakFreeSpace(path, 2); }},
};

TEST_P(ShopDamageTest, ANewMemberIsRefusedWithTheDamageAndNothingIsWritten)
{
    damagedOnPurpose = true;
    GetParam().cause(*file, filePath);
    EXPECT_NE(asTheShell(filePath, "PRAGMA integrity_check"), "ok");
    const QString before = everything();
    signIn("seller");
    EXPECT_EQ(user.window(), "FrmMain");
    user.choose("regme");
    user.fill({{"TxtCard", "M2"}, {"TxtUName", "王五"}, {"TxtUDanWei", "工厂"}, {"TxtUDiZhi", "西街"}});
    user.press("Alt+D");
    user.seesPart("数据库文件已损坏。", "注册失败");
    EXPECT_EQ(everything(), before);
}

INSTANTIATE_TEST_SUITE_P(Damages, ShopDamageTest, testing::ValuesIn(shopDamages));

/// Holds a file's start check at its first step until another program holds the writer's lock, and then at every
/// step that it reads on until that program has committed or failed, as a check of a large file runs on meanwhile.
class CheckHeldForAWriter {
public:
    CheckHeldForAWriter()
    {
        db::setWholeCheckStep([this] {
            std::unique_lock lock(m_mutex);
            if (!m_running) {
                m_running = true;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return m_writing || m_written; });
            } else {
                m_changed.wait(lock, [this] { return m_written; });
            }
        });
    }
    ~CheckHeldForAWriter() { db::setWholeCheckStep({}); }
    Q_DISABLE_COPY_MOVE(CheckHeldForAWriter)

    void awaitCheck()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_running; });
    }
    void writerHoldsItsLock() { set(m_writing); }
    void writerIsDone() { set(m_written); }

private:
    void set(bool& state)
    {
        const std::scoped_lock lock(m_mutex);
        state = true;
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_running = false;
    bool m_writing = false;
    bool m_written = false;
};

/// Another program's transaction, with the programs' wait for a lock: the error, or "" where it committed.
class OtherWriter {
public:
    explicit OtherWriter(const QString& path)
    {
        sqlite3_open_v2(qUtf8Printable(path), &m_engine, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(m_engine, 2000);
    }
    ~OtherWriter() { sqlite3_close(m_engine); }
    Q_DISABLE_COPY_MOVE(OtherWriter)

    QString run(const char* statements)
    {
        char* words = nullptr;
        if (sqlite3_exec(m_engine, statements, nullptr, nullptr, &words) == SQLITE_OK)
            return {};
        const QString failure = QString::fromUtf8(words);
        sqlite3_free(words);
        return failure;
    }

private:
    sqlite3* m_engine = nullptr;
};

/// Enough rows for the start check to take many steps.
void addFiller(db::Database& file)
{
    file.runScript(
        "CREATE TABLE filler (x TEXT) STRICT; CREATE INDEX filler_x ON filler (x); WITH RECURSIVE n(i) AS "
        "(VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO filler SELECT 'a' FROM n");
}

class ShopCheckTest : public ShopTest, public testing::WithParamInterface<ShopDamage> {};

// The start check of a large file runs for seconds, and another clerk posts meanwhile.
TEST_P(ShopCheckTest, AnotherProgramsWriteLandsWhileTheStartCheckRunsWhichTellsItsVerdictAfterwards)
{
    addFiller(*file);
    damagedOnPurpose = GetParam().cause != nullptr;
    if (GetParam().cause)
        GetParam().cause(*file, filePath);
    CheckHeldForAWriter held;
    db::Database clerk(filePath, book::databaseFormat);
    clerk.connect();
    held.awaitCheck();
    OtherWriter other(filePath);
    {
        const auto done = qScopeGuard([&] { held.writerIsDone(); });
        ASSERT_EQ(other.run("BEGIN IMMEDIATE; UPDATE filler SET x = 'b' WHERE rowid = 1"), "");
        held.writerHoldsItsLock();
        EXPECT_EQ(other.run("COMMIT"), "");
    }
    if (damagedOnPurpose) {
        try {
            clerk.requireWhole();
            ADD_FAILURE() << "the damage was not told";
        } catch (const db::Error& damage) {
            EXPECT_THAT(damage.description().toStdString(), HasSubstr("数据库文件已损坏。"));
        }
    } else {
        EXPECT_NO_THROW(clerk.requireWhole());
        EXPECT_EQ(sql("SELECT x FROM filler WHERE rowid = 1"), "b");
    }
}

// The check gives way to the other program until this one's write waits for the verdict, which it does before it
// takes the writer's lock, so that the other can still begin meanwhile.
TEST_F(ShopTest, AWriteAwaitsTheStartCheckBeforeItsLockAndTheCheckThenGivesWayNoMore)
{
    addFiller(*file);
    CheckHeldForAWriter held;
    db::Database clerk(filePath, book::databaseFormat);
    clerk.connect();
    held.awaitCheck();
    OtherWriter other(filePath);
    db::setLongWork([&](const QString&, const std::function<void()>& verdict) {
        EXPECT_EQ(other.run("BEGIN IMMEDIATE; UPDATE filler SET x = 'b' WHERE rowid = 1"), "");
        held.writerHoldsItsLock();
        held.writerIsDone();
        verdict(); // while the other still holds its lock
        EXPECT_EQ(other.run("COMMIT"), "");
    });
    const auto restore = qScopeGuard([] { db::setLongWork([](const QString&, const auto& work) { work(); }); });
    db::Transaction write(clerk);
    clerk.run("UPDATE filler SET x = 'c' WHERE rowid = 2");
    write.commit();
    EXPECT_EQ(sql("SELECT group_concat(x, '') FROM filler WHERE rowid < 3"), "bc");
}

INSTANTIATE_TEST_SUITE_P(Damages, ShopCheckTest, testing::Values(ShopDamage{"None", nullptr}, shopDamages[0]));

using LibraryDamageTest = LibraryTest;

TEST_F(LibraryDamageTest, AnIndexThatLostARowIsToldBeforeASecondLoanOfTheBookLands)
{
    addStock();
    file->run("INSERT INTO 借阅信息 VALUES ('1', '1', '2020-02-02')");
    damagedOnPurpose = true;
    changeOnPage(*file, filePath, "sqlite_autoindex_借阅信息_1", "1", "3");
    ASSERT_THAT(asTheShell(filePath, "PRAGMA integrity_check").toStdString(), HasSubstr("missing from index"));
    signIn();
    user.choose("bookborrow");
    user.type("2\n1");
    user.click("Cmdjieyue");
    user.seesPart("数据库文件已损坏。", "Pavrel", Icon::Critical);
    EXPECT_EQ(sql("SELECT USER_ID, BOOK_ID FROM 借阅信息 NOT INDEXED"), "1|1");
}

class ShopProgram : public ShopTest {
protected:
    static constexpr const char* keyIndex = "sqlite_autoindex_Admin_1";
    void opens()
    {
        signIn("admin");
        EXPECT_EQ(user.window(), "FrmMain");
    }
    void isRefusedAtSignIn(const QString& part)
    {
        signIn("admin");
        user.seesPart(part, "登陆错误");
    }
    void isRefusedAtStart(const QString& part) { isRefusedAtSignIn(part); }
};

class LibraryProgram : public LibraryTest {
protected:
    static constexpr const char* keyIndex = "sqlite_autoindex_管理员_1";
    void opens()
    {
        signIn();
        EXPECT_EQ(user.window(), "MDIMain");
    }
    void isRefusedAtSignIn(const QString& part)
    {
        signIn();
        user.seesPart(part, "Pavrel", Icon::Critical);
    }
    void isRefusedAtStart(const QString& part)
    {
        start();
        user.seesPart(part, "Pavrel", Icon::Critical);
    }
};

template <class Program>
class DamageTest : public Program {
};

using Programs = testing::Types<ShopProgram, LibraryProgram>;
TYPED_TEST_SUITE(DamageTest, Programs);

TYPED_TEST(DamageTest, ASignInThatADamagedIndexRefusesTellsTheDamage)
{
    this->damagedOnPurpose = true;
    changeOnPage(*this->file, this->filePath, TypeParam::keyIndex, "admin", "cdmin"); // one bit of the key
    this->isRefusedAtSignIn("数据库文件已损坏。");
}

TYPED_TEST(DamageTest, AFileOfALaterWriteVersionIsToldAsMadeByANewerProgram)
{
    setWriteVersion(this->filePath, 3);
    this->isRefusedAtStart("该数据库文件由更新版本的程序建立，本程序不能使用它。请使用新版本的程序。");
    setWriteVersion(this->filePath, 1);
}

TYPED_TEST(DamageTest, ASecondCopyWaitsWithANoticeWhileAnotherChecksTheJournalOfACrash)
{
    const JournalCheckElsewhere elsewhere(this->filePath, longCheck);
    this->opens();
    EXPECT_TRUE(this->notices.contains(checkNotice));
}

TEST_F(LibraryDamageTest, ALoanWaitsWithANoticeWhileAnotherCopyChecksTheJournalOfACrash)
{
    addStock();
    signIn();
    user.choose("bookborrow");
    user.type("1\n4");
    const JournalCheckElsewhere elsewhere(filePath, longCheck);
    user.click("Cmdjieyue");
    user.seesPlain("OK");
    EXPECT_TRUE(notices.contains(checkNotice));
    EXPECT_EQ(sql("SELECT USER_ID, BOOK_ID FROM 借阅信息"), "1|4");
}

TEST_F(LibraryDamageTest, AJournalThatAnotherCopyLeftInTheMiddleOfARunIsCheckedWithANotice)
{
    addStock();
    file->runScript(
        "CREATE TABLE filler (x TEXT) STRICT; CREATE INDEX filler_x ON filler (x); WITH RECURSIVE n(i) AS "
        "(VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO filler SELECT "
        "printf('%.*c', 100, 'a') FROM n");
    signIn();
    user.choose("bookborrow");
    user.type("1\n4");
    // That copy's change had spilled into the file, which stays where it is.
    file->runScript("PRAGMA cache_size = 5; BEGIN; UPDATE filler SET x = upper(x)");
    QFile crashed(filePath);
    ASSERT_TRUE(crashed.open(QIODevice::ReadOnly));
    const QByteArray content = crashed.readAll();
    crashed.close();
    QFile journal(filePath + "-journal");
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QByteArray journalContent = journal.readAll();
    journal.close();
    file->run("ROLLBACK");
    ASSERT_TRUE(crashed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(crashed.write(content), content.size());
    crashed.close();
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    ASSERT_EQ(journal.write(journalContent), journalContent.size());
    journal.close();

    user.click("Cmdjieyue");
    user.seesPlain("OK");
    EXPECT_EQ(notices, QStringList(checkNotice));
    EXPECT_FALSE(QFile::exists(filePath + "-journal"));
    EXPECT_EQ(sql("SELECT USER_ID, BOOK_ID FROM 借阅信息"), "1|4");
    EXPECT_EQ(sql("SELECT count(*) FROM filler WHERE x = lower(x)"), "2000");
}

} // namespace
} // namespace test
