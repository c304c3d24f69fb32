// Judges the check of a crash's journal against SQLite itself. A writer runs a transaction through a VFS that
// captures the bytes of every file in the database's folder after each of its writes, truncations and deletions:
// what a writer killed at that moment leaves, since a kill keeps every write made so far and none after it. Each
// capture is then put back at the same paths, as a journal names its super-journal by its whole path, and opened
// once by plain SQLite and once as our programs open a file. Where plain SQLite plays it back into a sound file,
// ours must leave the same bytes; where plain SQLite leaves a damaged file, ours must refuse and keep both files.

#include "setup/new_database.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>
#include <map>

namespace test {
namespace {

/// The bytes of every plain file in a folder, by name.
using Files = std::map<QString, QByteArray>;

/// The files as a writer left them at one moment.
struct State {
    QString moment;
    Files files;
};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

Files filesIn(const QString& folder)
{
    Files files;
    for (const QString& name : namesIn(folder))
        files[name] = contentOf(QDir(folder).filePath(name));
    return files;
}

void restore(const QString& folder, const Files& files)
{
    for (const QString& name : namesIn(folder)) {
        if (!files.contains(name)) {
            ASSERT_TRUE(QFile::remove(QDir(folder).filePath(name)));
        }
    }
    for (const auto& [name, content] : files) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }
}

bool isJournal(const QString& name)
{
    return name.endsWith("-journal");
}

/// SQLite plays back a journal whose first byte is not 0.
bool isHot(const QByteArray& journal)
{
    return !journal.isEmpty() && journal[0] != 0;
}

bool hasHotJournal(const Files& files)
{
    return std::ranges::any_of(files, [](const auto& file) { return isJournal(file.first) && isHot(file.second); });
}

/// Captures the files of one folder whenever a connection of the recording VFS has changed one of them.
class Recorder {
public:
    explicit Recorder(QString folder)
        : m_folder(std::move(folder))
    {
        capture("before the writer");
    }

    void opened(sqlite3_file* file, const char* path) { m_open.emplace_back(file, QString::fromUtf8(path)); }
    void closed(sqlite3_file* file)
    {
        std::erase_if(m_open, [file](const auto& open) { return open.first == file; });
    }
    void wrote(sqlite3_file* file, int count, sqlite3_int64 offset)
    {
        ++m_writes;
        capture(QString("after write %1, of %2 bytes at %3 of %4")
                    .arg(m_writes)
                    .arg(count)
                    .arg(offset)
                    .arg(nameOf(file)));
    }
    void created(sqlite3_file* file)
    {
        capture(QString("after write %1 and the opening of %2").arg(m_writes).arg(nameOf(file)));
    }
    void truncated(sqlite3_file* file, sqlite3_int64 size)
    {
        capture(QString("after write %1 and the truncation of %2 to %3 bytes")
                    .arg(m_writes)
                    .arg(nameOf(file))
                    .arg(size));
    }
    void deleting(const char* path, bool done)
    {
        capture(QString("after write %1 and %2 %3")
                    .arg(m_writes)
                    .arg(done ? "the deletion of" : "before the deletion of")
                    .arg(QFileInfo(QString::fromUtf8(path)).fileName()));
    }

    std::vector<State> states;

private:
    QString nameOf(sqlite3_file* file) const
    {
        for (const auto& [open, path] : m_open)
            if (open == file)
                return QFileInfo(path).fileName();
        return "a file of its own";
    }

    /// The bytes of a file. One that the writer holds open is read through its own handle: closing a descriptor of
    /// our own would drop the locks that the writer holds on it.
    QByteArray read(const QString& path) const
    {
        for (const auto& [file, openPath] : m_open) {
            if (openPath != path)
                continue;
            QByteArray content(QFileInfo(path).size(), 0);
            if (!content.isEmpty())
                file->pMethods->xRead(file, content.data(), int(content.size()), 0);
            return content;
        }
        return contentOf(path);
    }

    void capture(const QString& moment)
    {
        const Files* last = states.empty() ? nullptr : &states.back().files;
        Files files;
        for (const QString& name : namesIn(m_folder)) {
            QByteArray content = read(QDir(m_folder).filePath(name));
            // What did not change is shared with the capture before, so that hundreds of them stay small.
            if (last && last->contains(name) && last->at(name) == content)
                content = last->at(name);
            files.emplace(name, std::move(content));
        }
        if (!last || files != *last)
            states.push_back({moment, std::move(files)});
    }

    QString m_folder;
    std::vector<std::pair<sqlite3_file*, QString>> m_open;
    int m_writes = 0;
};

Recorder* recorder = nullptr;

/// A file of the recording VFS: the default VFS's file follows it.
struct RecordedFile {
    sqlite3_file base;
    sqlite3_file* real;

    static sqlite3_file* of(sqlite3_file* file) { return reinterpret_cast<RecordedFile*>(file)->real; }
};

const sqlite3_io_methods recordedMethods{
    .iVersion = 1,
    .xClose =
        [](sqlite3_file* file) {
            recorder->closed(RecordedFile::of(file));
            return RecordedFile::of(file)->pMethods->xClose(RecordedFile::of(file));
        },
    .xRead =
        [](sqlite3_file* file, void* into, int count, sqlite3_int64 offset) {
            return RecordedFile::of(file)->pMethods->xRead(RecordedFile::of(file), into, count, offset);
        },
    .xWrite =
        [](sqlite3_file* file, const void* from, int count, sqlite3_int64 offset) {
            sqlite3_file* real = RecordedFile::of(file);
            const int result = real->pMethods->xWrite(real, from, count, offset);
            recorder->wrote(real, count, offset);
            return result;
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            sqlite3_file* real = RecordedFile::of(file);
            const int result = real->pMethods->xTruncate(real, size);
            recorder->truncated(real, size);
            return result;
        },
    .xSync = [](sqlite3_file* file,
                 int flags) { return RecordedFile::of(file)->pMethods->xSync(RecordedFile::of(file), flags); },
    .xFileSize =
        [](sqlite3_file* file, sqlite3_int64* size) {
            return RecordedFile::of(file)->pMethods->xFileSize(RecordedFile::of(file), size);
        },
    .xLock = [](sqlite3_file* file,
                 int lock) { return RecordedFile::of(file)->pMethods->xLock(RecordedFile::of(file), lock); },
    .xUnlock = [](sqlite3_file* file,
                   int lock) { return RecordedFile::of(file)->pMethods->xUnlock(RecordedFile::of(file), lock); },
    .xCheckReservedLock =
        [](sqlite3_file* file, int* reserved) {
            return RecordedFile::of(file)->pMethods->xCheckReservedLock(RecordedFile::of(file), reserved);
        },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
            return RecordedFile::of(file)->pMethods->xFileControl(RecordedFile::of(file), operation, argument);
        },
    .xSectorSize =
        [](sqlite3_file* file) { return RecordedFile::of(file)->pMethods->xSectorSize(RecordedFile::of(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) {
            return RecordedFile::of(file)->pMethods->xDeviceCharacteristics(RecordedFile::of(file));
        },
};

/// The default VFS, telling the recorder of each change to a file.
const char* recordingVfs()
{
    static const char* const name = [] {
        static sqlite3_vfs recording;
        static sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        recording = *real;
        recording.pNext = nullptr;
        recording.zName = "write-recording";
        recording.szOsFile = int(sizeof(RecordedFile)) + real->szOsFile;
        recording.xOpen = [](sqlite3_vfs*, sqlite3_filename path, sqlite3_file* file, int flags, int* outFlags) {
            auto* recorded = reinterpret_cast<RecordedFile*>(file);
            recorded->real = reinterpret_cast<sqlite3_file*>(recorded + 1);
            const int result = real->xOpen(real, path, recorded->real, flags, outFlags);
            recorded->base.pMethods = recorded->real->pMethods ? &recordedMethods : nullptr;
            if (result == SQLITE_OK && path) {
                recorder->opened(recorded->real, path);
                recorder->created(recorded->real);
            }
            return result;
        };
        recording.xDelete = [](sqlite3_vfs*, const char* path, int syncFolder) {
            recorder->deleting(path, false);
            const int result = real->xDelete(real, path, syncFolder);
            recorder->deleting(path, true);
            return result;
        };
        sqlite3_vfs_register(&recording, 0);
        return recording.zName;
    }();
    return name;
}

/// What a program makes of a database file.
struct Outcome {
    bool sound = false;
    QString said;
    std::vector<QByteArray> databases; ///< their bytes afterwards
    Files files;                       ///< the whole folder afterwards
};

/// A transaction, the file it runs on and how the writer is set up.
struct Case {
    const char* name;
    /// Makes the database in a new folder, and returns its path.
    std::function<QString(const QString& folder)> make;
    /// The writer's statements; %1 stands for the database's folder.
    QString writer;
    /// Of the writer's URI.
    QString options = {};
    /// Other databases of the folder that the writer writes, judged after the first.
    QStringList attached = {};
};

void PrintTo(const Case& each, std::ostream* out)
{
    *out << each.name;
}

QString plainRun(const QString& path, const QString& statements, int flags = SQLITE_OPEN_READWRITE)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(qUtf8Printable(path), &handle, flags, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(handle, sqlite3_close);
    QStringList rows;
    const auto collect = [](void* into, int, char** values, char**) {
        static_cast<QStringList*>(into)->append(QString::fromUtf8(values[0] ? values[0] : ""));
        return 0;
    };
    if (sqlite3_exec(handle, qUtf8Printable(statements), collect, &rows, nullptr) != SQLITE_OK)
        return "error: " + QString::fromUtf8(sqlite3_errmsg(handle));
    return rows.join("; ");
}

/// A file made by plain SQLite with these statements; none makes an empty file.
std::function<QString(const QString&)> plainFile(const QString& statements)
{
    return [statements](const QString& folder) {
        const QString path = QDir(folder).filePath("main.db");
        const QString said =
            plainRun(path, QString(statements).replace("%1", folder), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        EXPECT_FALSE(said.startsWith("error: ")) << said.toStdString();
        return path;
    };
}

/// A table with an index over it, so that a file left with part of a change fails SQLite's check.
QString filler(int rows, int width = 60)
{
    return QString(
        "CREATE TABLE t (x TEXT); CREATE INDEX t_x ON t (x); WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL "
        "SELECT i + 1 FROM n WHERE i < %1) INSERT INTO t SELECT printf('%.*c', %2, char(65 + i % 26)) "
        "FROM n;")
        .arg(rows)
        .arg(width);
}

std::function<QString(const QString&)> shopFile(const QString& statements)
{
    return [statements](const QString& folder) {
        EXPECT_TRUE(setup::createShop(folder, "admin"));
        const QString path = book::Shop::databasePath(folder);
        EXPECT_FALSE(plainRun(path, statements).startsWith("error: "));
        return path;
    };
}

std::function<QString(const QString&)> libraryFile(const QString& statements)
{
    return [statements](const QString& folder) {
        EXPECT_TRUE(setup::createLibrary(folder, "admin"));
        const QString path = pavrel::Library::databasePath(folder);
        EXPECT_FALSE(plainRun(path, statements).startsWith("error: "));
        return path;
    };
}

const QString persisting =
    "PRAGMA journal_mode = PERSIST; PRAGMA cache_size = 2; " + filler(300) + "DELETE FROM t WHERE rowid % 3 = 0;";
/// A file of so many rows, and beside it side.db, which a transaction writes together with it.
QString withSideFile(int rows)
{
    return filler(rows)
        + "ATTACH '%1/side.db' AS s; CREATE TABLE s.t (x TEXT); INSERT INTO s.t VALUES ('a'); DETACH s;";
}
const QString shopMarks = QString("PRAGMA application_id = %1; PRAGMA user_version = %2;")
                              .arg(book::databaseFormat.applicationId)
                              .arg(book::databaseFormat.schemaVersion);

const std::vector<Case> cases{
    {"SynchronousOffOneRow", plainFile(filler(200)),
        "PRAGMA synchronous = OFF; BEGIN; UPDATE t SET x = x || 'x' WHERE rowid = 7; COMMIT;"},
    {"SynchronousOffSpilled", plainFile(filler(150)),
        "PRAGMA synchronous = OFF; PRAGMA cache_size = 2; UPDATE t SET x = lower(x) WHERE rowid % 2 = 0;"},
    {"SynchronousNormalSegments", plainFile(filler(150)),
        "PRAGMA synchronous = NORMAL; PRAGMA cache_size = 2; UPDATE t SET x = lower(x) WHERE rowid % 2 = 0;"},
    {"SynchronousFullSegments", plainFile(filler(150)),
        "PRAGMA synchronous = FULL; PRAGMA cache_size = 3; UPDATE t SET x = lower(x) WHERE rowid % 2 = 0;"},
    {"SynchronousExtraSegments", plainFile(filler(150)),
        "PRAGMA synchronous = EXTRA; PRAGMA cache_size = 5; UPDATE t SET x = lower(x) WHERE rowid % 2 = 0;"},
    {"PersistOverALongerJournal", plainFile(persisting),
        "PRAGMA journal_mode = PERSIST; UPDATE t SET x = x || 'y' WHERE rowid = 5;"},
    {"PersistOverALongerJournalSynchronousOff", plainFile(persisting),
        "PRAGMA journal_mode = PERSIST; PRAGMA synchronous = OFF; UPDATE t SET x = x || 'y' WHERE rowid = 5;"},
    {"PersistOverALongerJournalSegments", plainFile(persisting),
        "PRAGMA journal_mode = PERSIST; PRAGMA cache_size = 2; UPDATE t SET x = lower(x) WHERE rowid % 9 = 1;"},
    {"PageSize512", plainFile("PRAGMA page_size = 512;" + filler(100)),
        "PRAGMA cache_size = 3; UPDATE t SET x = lower(x) WHERE rowid % 3 = 0;"},
    {"PageSize1024", plainFile("PRAGMA page_size = 1024;" + filler(150)),
        "PRAGMA cache_size = 3; UPDATE t SET x = lower(x) WHERE rowid % 3 = 0;"},
    {"PageSize4096", plainFile("PRAGMA page_size = 4096;" + filler(300)),
        "PRAGMA cache_size = 2; UPDATE t SET x = lower(x) WHERE rowid % 3 = 0;"},
    {"PageSize65536", plainFile("PRAGMA page_size = 65536;" + filler(200, 400)),
        "PRAGMA cache_size = 2; UPDATE t SET x = lower(x) WHERE rowid % 3 = 0;"},
    {"AFileThatGrows", plainFile("PRAGMA page_size = 1024;" + filler(20)),
        "PRAGMA cache_size = 3; WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
        "INSERT INTO t SELECT printf('%.*c', 60, char(97 + i % 26)) FROM n;"},
    {"AFileThatShrinksByVacuum", plainFile("PRAGMA page_size = 1024;" + filler(200)),
        "PRAGMA cache_size = 3; DELETE FROM t WHERE rowid > 40; VACUUM;"},
    {"AFileThatShrinksByAutoVacuum", plainFile("PRAGMA page_size = 1024; PRAGMA auto_vacuum = FULL;" + filler(200)),
        "PRAGMA cache_size = 3; DELETE FROM t WHERE rowid > 40;"},
    {"PageSize1024ByVacuumOn4096", plainFile("PRAGMA page_size = 4096;" + filler(300)),
        "PRAGMA page_size = 1024; VACUUM;"},
    {"ApplicationIdAndUserVersion", plainFile(filler(50)),
        "PRAGMA application_id = 1112493899; PRAGMA user_version = 7;"},
    {"FirstTransactionOnAnEmptyFile", plainFile(""), "CREATE TABLE t (x TEXT);"},
    {"OurMarksOnAnEmptyFile", plainFile(""),
        shopMarks + "BEGIN; CREATE TABLE t (x TEXT); INSERT INTO t VALUES ('a'); COMMIT;"},
    {"OverAnAttachedFile", plainFile(withSideFile(60)),
        "ATTACH '%1/side.db' AS s; BEGIN; UPDATE t SET x = x || 'z' WHERE rowid = 9; INSERT INTO s.t VALUES ('b'); "
        "COMMIT;",
        {}, {"side.db"}},
    {"OverAnAttachedFileSpilled", plainFile(withSideFile(300)),
        "ATTACH '%1/side.db' AS s; PRAGMA main.cache_size = 2; BEGIN; UPDATE t SET x = lower(x) WHERE rowid % 3 = 0; "
        "INSERT INTO s.t VALUES ('b'); COMMIT;",
        {}, {"side.db"}},
    {"Sectors4096Pages1024", plainFile("PRAGMA page_size = 1024;" + filler(150)),
        "PRAGMA cache_size = 3; UPDATE t SET x = lower(x) WHERE rowid % 4 = 0;", "psow=0"},
    {"ShopSale", shopFile("INSERT INTO Book (图书编号, 书名, 定价, 库存量) VALUES ('B1', '红楼梦', 19.9, 10)"),
        "PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE; INSERT INTO 售书记录 (图书编号, 数量, 会员卡号, 实际打折, "
        "实收金额, 日期, 备注) VALUES ('B1', 1, 'Guest', 1, 19.9, '2027-1-4.', '无'); UPDATE Book SET 库存量 = 库存量 - 1 "
        "WHERE 图书编号 = 'B1'; COMMIT;"},
    {"ShopPasswordCopySynchronousOff", shopFile(""),
        "PRAGMA synchronous = OFF; BEGIN; UPDATE Admin SET 密码副本 = 密码副本 || 'x' WHERE 用户ID = 'guest'; "
        "COMMIT;"},
    {"LibraryLoan",
        libraryFile("INSERT INTO 读者信息 (USER_ID) VALUES ('1'); INSERT INTO 图书信息 (BOOK_ID) VALUES ('1')"),
        "PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE; INSERT INTO 借阅信息 (USER_ID, BOOK_ID, LEND_DATE) VALUES "
        "('1', '1', '2027-01-04'); COMMIT;"},
};

class JournalPlaybackTest : public testing::TestWithParam<Case> {
protected:
    /// Runs the writer to its end and returns every state that it passed through.
    std::vector<State> record()
    {
        Recorder recording(m_folder);
        recorder = &recording;
        sqlite3* handle = nullptr;
        const QString uri = "file:" + m_path + (GetParam().options.isEmpty() ? "" : "?" + GetParam().options);
        const int opened =
            sqlite3_open_v2(qUtf8Printable(uri), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, recordingVfs());
        EXPECT_EQ(opened, SQLITE_OK);
        const QString statements = QString(GetParam().writer).replace("%1", m_folder);
        EXPECT_EQ(sqlite3_exec(handle, qUtf8Printable(statements), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(handle);
        sqlite3_close(handle);
        recorder = nullptr;
        return std::move(recording.states);
    }

    QStringList databases() const
    {
        QStringList paths{m_path};
        for (const QString& name : GetParam().attached)
            paths.append(QDir(m_folder).filePath(name));
        return paths;
    }

    Outcome byPlainSQLite() const
    {
        Outcome outcome{.sound = true};
        for (const QString& path : databases()) {
            const QString verdict = plainRun(path, "PRAGMA integrity_check");
            outcome.sound = outcome.sound && verdict == "ok";
            outcome.said += QFileInfo(path).fileName() + ": " + verdict + ". ";
            outcome.databases.push_back(contentOf(path));
        }
        outcome.files = filesIn(m_folder);
        return outcome;
    }

    /// Opens the files as the programs do, with the marks that plain SQLite found in them.
    Outcome throughOurs(const Outcome& plain) const
    {
        Outcome outcome{.sound = true};
        for (const QString& path : databases()) {
            const int at = int(outcome.databases.size());
            const auto mark = [&](const char* pragma) {
                return plain.sound ? plainRunOnCopy(plain.databases[at], pragma) : 0;
            };
            const int version = mark("PRAGMA user_version");
            db::Database file(path, {mark("PRAGMA application_id"), version, version});
            try {
                file.connect();
                outcome.said += QFileInfo(path).fileName() + ": opened. ";
            } catch (const db::Error& error) {
                outcome.sound = false;
                outcome.said += QFileInfo(path).fileName() + ": refused with " + error.description() + ". ";
            }
            outcome.databases.push_back(contentOf(path));
        }
        outcome.files = filesIn(m_folder);
        return outcome;
    }

    /// Reads a number from a database's header without touching the folder that is being judged.
    static int plainRunOnCopy(const QByteArray& database, const char* pragma)
    {
        sqlite3* handle = nullptr;
        sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE, nullptr);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(handle, sqlite3_close);
        auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(database.size() + 1));
        std::copy(database.begin(), database.end(), bytes);
        sqlite3_deserialize(handle, "main", bytes, database.size(), database.size() + 1,
            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, pragma, -1, &statement, nullptr);
        const int number = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
        sqlite3_finalize(statement);
        return number;
    }

    /// Judges one state; returns what went wrong and what each side said, or nothing.
    QString judge(const Files& state)
    {
        restore(m_folder, state);
        const Outcome plain = byPlainSQLite();
        restore(m_folder, state);
        const Outcome ours = throughOurs(plain);
        const auto failure = [&](const char* what) {
            return QString(what + QString(" Plain SQLite: ") + plain.said + "Ours: " + ours.said)
                .replace(m_folder + '/', "")
                .replace('\n', ' ');
        };
        if (plain.sound) {
            if (!ours.sound)
                return failure("Refused where plain SQLite plays back a sound file.");
            if (ours.databases != plain.databases)
                return failure("Played back other bytes than plain SQLite.");
            if (hasHotJournal(ours.files))
                return failure("Left a hot journal.");
        } else {
            if (ours.sound)
                return failure("Accepted where plain SQLite leaves a damaged file.");
            if (ours.files != state)
                return failure("Refused, but changed the files.");
        }
        return {};
    }

    void SetUp() override
    {
        m_path = GetParam().make(m_program.path());
        m_folder = QFileInfo(m_path).path();
    }

    // A playback syncs the file, which a folder in memory makes cheap where there is one.
    QTemporaryDir m_program{QFileInfo("/dev/shm").isWritable() ? "/dev/shm/journal-playback-XXXXXX" : QString()};
    QString m_path;
    QString m_folder;
};

TEST_P(JournalPlaybackTest, EveryStateOfAKilledWriterOpensAsPlainSQLitePlaysItBack)
{
    const std::vector<State> states = record();
    ASSERT_TRUE(std::ranges::any_of(states, [](const State& state) { return hasHotJournal(state.files); }));
    // The moments of each failure, by what went wrong, the journal's variant and what each side said.
    std::map<QString, QStringList> failures;
    int judged = 0;
    for (const State& state : states) {
        std::vector<std::pair<QString, Files>> variants{{"As the writer left the files", state.files}};
        if (hasHotJournal(state.files)) {
            for (const int zeros : {100, 8192}) {
                Files padded = state.files;
                for (auto& [name, content] : padded) {
                    if (isJournal(name) && isHot(content))
                        content.append(QByteArray(zeros, 0));
                }
                variants.emplace_back(QString("With %1 zeros after the hot journal").arg(zeros), padded);
            }
        }
        for (const auto& [variant, files] : variants) {
            ++judged;
            if (const QString failure = judge(files); !failure.isEmpty())
                failures[variant + ": " + failure].append(state.moment);
        }
    }
    QString told;
    int failed = 0;
    for (const auto& [failure, moments] : failures) {
        failed += int(moments.size());
        told += QString("\n%1 states. %2\n    %3").arg(moments.size()).arg(failure, moments.mid(0, 4).join("; "));
    }
    EXPECT_TRUE(failures.empty()) << failed << " of " << judged << " states failed, of " << states.size()
                                  << " moments of the writer:" << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Writers, JournalPlaybackTest, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace test
