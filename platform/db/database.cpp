#include "platform/db/database.h"

#include "platform/db/case_folding.h"
#include "platform/db/journal_check.h"
#include "platform/db/utf8.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace db {
namespace {

constexpr int busyTimeoutMs = 2000;

void bind(SQLite::Statement& statement, int position, const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        statement.bind(position, text->toStdString());
    else if (const auto* whole = std::get_if<qint64>(&value))
        statement.bind(position, static_cast<int64_t>(*whole));
    else if (const auto* decimal = std::get_if<double>(&value))
        statement.bind(position, *decimal);
    else
        statement.bind(position);
}

Value valueOf(const SQLite::Column& column)
{
    if (column.isNull())
        return {};
    if (column.isInteger())
        return static_cast<qint64>(column.getInt64());
    if (column.isFloat())
        return column.getDouble();
    const char* text = column.getText();
    return fromUtf8({text, column.getBytes()});
}

/// The engine's result, extended where the engine raised the failure itself.
int resultOf(const SQLite::Exception& failure)
{
    const int extended = failure.getExtendedErrorCode();
    return extended > 0 && (extended & 0xFF) == failure.getErrorCode() ? extended : failure.getErrorCode();
}

LongWork& longWork()
{
    static LongWork runner = [](const QString&, const std::function<void()>& work) { work(); };
    return runner;
}

std::function<void()>& wholeCheckStep()
{
    static std::function<void()> step;
    return step;
}

bool isAboutJournal(int result)
{
    return result == journalRefused || result == journalUnopenable || result == journalNotAFile
        || result == SQLITE_IOERR_DELETE;
}

/// The failure as Error, naming the journal where that is what failed, and else the file if `nameFile`.
Error engineError(int result, const QString& words, const QString& path, bool nameFile)
{
    const QString journal = QDir::toNativeSeparators(path + "-journal");
    if (result == journalNotAFile)
        return Error::journalNotAFile(path + "-journal");
    if (isAboutJournal(result))
        return Error::fromEngine(result, words + '\n' + journal);
    return Error::fromEngine(result, nameFile ? words + '\n' + QDir::toNativeSeparators(path) : words);
}

/// The start of the file's header as the file holds it, up to its format versions; zeros where it cannot be read.
std::array<unsigned char, 20> headerStart(sqlite3* engine)
{
    std::array<unsigned char, 20> header{};
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(engine, "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&file)) != SQLITE_OK
        || file == nullptr || file->pMethods == nullptr
        || file->pMethods->xRead(file, header.data(), header.size(), 0) != SQLITE_OK)
        return {};
    return header;
}

// The versions of the file format that a writer and a reader need, as the file's header says after its mark.
// SQLite takes a write version beyond its own for a newer format, and only reads the file; none of our files was
// ever of such a version. It does not read a file of a newer read version at all.
constexpr std::string_view fileMark{"SQLite format 3\0", 16};
constexpr int writeVersionAt = 18;
constexpr int readVersionAt = 19;
constexpr int newestVersion = 2;

bool isOfNewerReadVersion(sqlite3* engine)
{
    const std::array<unsigned char, 20> header = headerStart(engine);
    return std::equal(fileMark.begin(), fileMark.end(), header.begin()) && header[readVersionAt] > newestVersion;
}

/// Whether a connection holds the writer's lock on the file, in this program or another: the first step of a
/// write, which then needs every reader gone to commit.
bool writerLockIsHeld(sqlite3* engine)
{
    sqlite3_file* file = nullptr;
    int reserved = 0;
    return sqlite3_file_control(engine, "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&file)) == SQLITE_OK
        && file != nullptr && file->pMethods != nullptr
        && file->pMethods->xCheckReservedLock(file, &reserved) == SQLITE_OK && reserved != 0;
}

Error madeByNewerProgram(const QString& path)
{
    return Error("该数据库文件由更新版本的程序建立，本程序不能使用它。请使用新版本的程序。\n"
        + QDir::toNativeSeparators(path));
}

/// SQLite's check of the whole file, which also compares every index with its table, as `quick_check` does not:
/// an index that lost a row lets a UNIQUE column take a second one. It runs on a connection and a thread of its
/// own, since it takes seconds on a large file. It gives way to every writer, of this program or another, which
/// could not commit while it reads: it stops, waits until the writer is done, and starts again; but not once this
/// program waits for its verdict, which it does before it takes the writer's lock.
class WholeCheck {
public:
    struct Verdict {
        bool finished = false; ///< else it could not read the file, as while another program held it
        std::optional<Error> damage;
    };

    explicit WholeCheck(QString path)
        : m_path(std::move(path))
        , m_thread([this] { run(); })
    {
    }
    ~WholeCheck()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    Q_DISABLE_COPY_MOVE(WholeCheck)

    bool hasFinished() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_done;
    }

    /// Waits for the verdict, during which the check gives way to no other writer.
    Verdict verdict() const
    {
        std::unique_lock lock(m_mutex);
        m_awaited = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_done; });
        return m_verdict;
    }

private:
    void run()
    {
        Verdict verdict = check();
        {
            const std::scoped_lock lock(m_mutex);
            m_verdict = std::move(verdict);
            m_done = true;
        }
        m_changed.notify_all();
    }

    /// Whether the check reads on, at each of its steps.
    bool readsOn()
    {
        if (m_stop)
            return false;
        if (!m_awaited && writerLockIsHeld(m_engine)) {
            m_gaveWay = true;
            return false;
        }
        if (wholeCheckStep())
            wholeCheckStep()();
        return true;
    }

    /// Waits until no writer holds its lock, re-testing it with the delays of SQLite's own wait for a lock, or
    /// until the verdict is awaited. False where the check is to stop.
    bool awaitWriter()
    {
        constexpr std::array delays{1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
        std::unique_lock lock(m_mutex);
        for (std::size_t attempt = 0; !m_stop && !m_awaited && writerLockIsHeld(m_engine); ++attempt)
            m_changed.wait_for(lock, std::chrono::milliseconds(delays.at(std::min(attempt, delays.size() - 1))));
        m_gaveWay = false;
        return !m_stop;
    }

    Verdict check()
    {
        try {
            SQLite::Database engine(m_path.toStdString(), SQLite::OPEN_READONLY, busyTimeoutMs);
            m_engine = engine.getHandle();
            const auto step = [](void* check) { return static_cast<WholeCheck*>(check)->readsOn() ? 0 : 1; };
            sqlite3_progress_handler(m_engine, 1000, step, this);
            std::string words;
            for (;;) {
                try {
                    words = engine.execAndGet("PRAGMA integrity_check(1)").getString();
                    break;
                } catch (const SQLite::Exception&) {
                    // Stopped, which ends its read and with it its lock.
                    if (!m_gaveWay || !awaitWriter())
                        throw;
                }
            }
            if (words == "ok")
                return {true, std::nullopt};
            // Without the line that names the main file, which is the only one.
            const QString found =
                fromUtf8(words).remove(QRegularExpression("^\\*\\*\\* in database main \\*\\*\\*\n"));
            return {true, Error::fromEngine(SQLITE_CORRUPT, found + '\n' + QDir::toNativeSeparators(m_path))};
        } catch (const SQLite::Exception& failure) {
            // A page too damaged to be checked is damage too; a check that was locked out or stopped tells nothing.
            if (failure.getErrorCode() == SQLITE_CORRUPT || failure.getErrorCode() == SQLITE_NOTADB)
                return {true, Error::fromEngine(resultOf(failure), failure.what())};
            return {};
        }
    }

    const QString m_path;
    std::atomic_bool m_stop = false;
    mutable std::atomic_bool m_awaited = false;
    sqlite3* m_engine = nullptr; ///< of the check's thread alone, as is m_gaveWay
    bool m_gaveWay = false;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_done = false;
    Verdict m_verdict;
    std::thread m_thread; // last, so that it starts when the rest is there
};

} // namespace

struct Database::Checks {
    std::shared_ptr<WholeCheck> whole; ///< until its verdict is taken
    bool settled = false;              ///< a verdict was taken for this file
};

void setLongWork(LongWork runner)
{
    longWork() = std::move(runner);
}

void setWholeCheckStep(std::function<void()> step)
{
    wholeCheckStep() = std::move(step);
}

void Database::bringUpToDate(SQLite::Database& engine, int version) const
{
    const auto markUpToDate = [&] {
        try {
            engine.exec("BEGIN IMMEDIATE");
        } catch (const SQLite::Exception& failure) {
            if ((resultOf(failure) & 0xFF) == SQLITE_READONLY)
                return; // it opens as it is, and is brought up to date where it can be written
            throw;
        }
        auto rollBack = qScopeGuard([&] { engine.tryExec("ROLLBACK"); });
        // Another copy of the program may have done it while this one waited.
        if (engine.execAndGet("PRAGMA user_version").getInt() == m_format.ownOrderVersion)
            engine.exec("REINDEX NOCASE");
        engine.exec("PRAGMA user_version = " + std::to_string(m_format.schemaVersion));
        engine.exec("COMMIT");
        rollBack.dismiss();
    };
    // Undone whole where it fails: the file keeps its version, and the connection is not made, so that nothing is
    // written into a file of the earlier version. It is tried again at the next opening.
    try {
        // A ten-year shop takes seconds to sort.
        if (version == m_format.ownOrderVersion)
            runLong("正在整理数据库文件，以便其他程序也能读写它，请稍候……", markUpToDate);
        else
            markUpToDate();
    } catch (const SQLite::Exception& failure) {
        const int result = resultOf(failure);
        const Error cause = engineError(result, failure.what(), m_path, true);
        if (cause.isLock())
            throw cause;
        throw Error("数据库文件由旧版本的程序建立，更新它没有成功，它保持原样。\n" + cause.description());
    }
}

struct Database::Connection {
    // Opened for writing even where it only reads: a read-only connection cannot undo the journal of a crash.
    explicit Connection(const QString& path)
        : engine(
            path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX, busyTimeoutMs, journalCheckingVfs())
        , path(path)
    {
        addCaseFolding(engine.getHandle());
        const auto waitOnLock = [](void* connection, int attempt) {
            return static_cast<Connection*>(connection)->waitsOnLock(attempt) ? 1 : 0;
        };
        sqlite3_busy_handler(engine.getHandle(), waitOnLock, this);
    }

    bool inTransaction() const { return sqlite3_get_autocommit(engine.getHandle()) == 0; }

    /// A journal stands beside the file that no writer holds: a crash left it, and the next reader checks it and
    /// plays it back, or another copy of a program is doing so, which on a large file takes a while.
    bool findsJournalOfACrash() const { return journalStandsBeside(path) && !writerLockIsHeld(engine.getHandle()); }

    // As SQLite's own busy timeout, with its delays; but another copy that checks the journal of a crash holds the
    // file for as long as that takes, and is waited for.
    bool waitsOnLock(int attempt)
    {
        using Clock = std::chrono::steady_clock;
        constexpr std::array delays{1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
        if (attempt == 0)
            lockedSince = Clock::now();
        if (!waitsForLocks)
            return false;
        if (Clock::now() - lockedSince >= std::chrono::milliseconds(busyTimeoutMs) && !findsJournalOfACrash())
            return false;
        sqlite3_sleep(delays.at(std::min<std::size_t>(attempt, delays.size() - 1)));
        return true;
    }

    bool fileHasMoved() const
    {
        int moved = 0;
        sqlite3_file_control(engine.getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
        return moved != 0;
    }

    // SQLite settles for reading where it may not write, and never asks again.
    bool fileBecameWritable() const
    {
        return sqlite3_db_readonly(engine.getHandle(), "main") == 1
            && QFileInfo(QString::fromStdString(engine.getFilename())).isWritable();
    }

    bool isStale() const { return !inTransaction() && (fileHasMoved() || fileBecameWritable()); }

    SQLite::Statement& prepared(const QString& sql)
    {
        auto known = statements.find(sql);
        if (known == statements.end())
            known = statements.try_emplace(sql, engine, sql.toStdString()).first;
        return known->second;
    }

    /// Whether the statement, which has been prepared, may change the file.
    bool writes(const QString& sql)
    {
        auto known = statementWrites.find(sql);
        if (known == statementWrites.end()) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(engine.getHandle(), sql.toUtf8().constData(), -1, &statement, nullptr);
            known = statementWrites.try_emplace(sql, statement == nullptr || sqlite3_stmt_readonly(statement) == 0)
                        .first;
            sqlite3_finalize(statement);
        }
        return known->second;
    }

    SQLite::Database engine;
    QString path;
    std::unordered_map<QString, SQLite::Statement> statements; // few, since values are never part of the text
    std::unordered_map<QString, bool> statementWrites;         // whether each of them may change the file
    bool waitsForLocks = true;
    std::chrono::steady_clock::time_point lockedSince;
    bool refusesWrites = false;
};

Database::Database(QString path, Format format)
    : m_path(std::move(path))
    , m_format(format)
    , m_checks(std::make_shared<Checks>())
{
}

Database::Database(Database&& other) noexcept = default;
Database::~Database() = default;

Database Database::adopt(const QString& emptyFile, Format format)
{
    Database(emptyFile, {0, 0})
        .runScript("PRAGMA application_id = " + QString::number(format.applicationId)
            + "; PRAGMA user_version = " + QString::number(format.schemaVersion));
    return {emptyFile, format};
}

Database Database::readOnly() const
{
    Database reader(m_path, m_format);
    reader.m_queryOnly = true;
    reader.m_damage = m_damage;
    reader.m_checks = m_checks;
    return reader;
}

void Database::connect()
{
    refuseWhileWorking();
    if (m_connection && !m_connection->isStale())
        return;
    if (m_connection && m_connection->fileHasMoved()) {
        m_damage->reset(); // the file found damaged has been replaced
        *m_checks = {};
    }
    m_changesOfEarlierConnections = changesMade();
    m_connection.reset();
    bool upToDate = false;
    try {
        auto connection = std::make_unique<Connection>(m_path);
        sqlite3* engine = connection->engine.getHandle();
        int applicationId = 0;
        // The first read plays back the journal of a crash, after checking the journal and the file whole.
        const auto firstRead = [&] {
            try {
                applicationId = connection->engine.execAndGet("PRAGMA application_id").getInt();
            } catch (const SQLite::Exception& failure) {
                if (failure.getErrorCode() == SQLITE_NOTADB && isOfNewerReadVersion(engine))
                    throw madeByNewerProgram(m_path);
                throw;
            }
        };
        if (journalStandsBeside(m_path))
            runLong("正在检查数据库文件，请稍候……", firstRead);
        else
            firstRead();
        if (applicationId != m_format.applicationId)
            throw SQLite::Exception("unknown application_id", SQLITE_NOTADB);
        if (headerStart(engine)[writeVersionAt] > newestVersion)
            throw madeByNewerProgram(m_path);
        const int version = connection->engine.execAndGet("PRAGMA user_version").getInt();
        if (version > m_format.schemaVersion)
            throw madeByNewerProgram(m_path);
        if (version < m_format.oldestVersion)
            throw SQLite::Exception("unknown schema version", SQLITE_NOTADB);
        if (version != m_format.schemaVersion)
            bringUpToDate(connection->engine, version);
        upToDate = connection->engine.execAndGet("PRAGMA user_version").getInt() == m_format.schemaVersion;
        connection->engine.exec(m_queryOnly ? "PRAGMA query_only = ON" : "PRAGMA synchronous = EXTRA");
        connection->refusesWrites = m_queryOnly;
        m_connection = std::move(connection);
    } catch (const SQLite::Exception& failure) {
        throw engineError(resultOf(failure), failure.what(), m_path, true);
    }
    // Not where the file is of an earlier version still, as where it cannot be written: the indexes that it sorted
    // in an order of its own would seem out of order.
    if (upToDate && !m_checks->settled && !m_checks->whole)
        m_checks->whole = std::make_shared<WholeCheck>(m_path);
}

void Database::setWriteGuard(std::function<void()> guard)
{
    m_writeGuard = std::move(guard);
}

int Database::run(const QString& sql, const Values& parameters)
{
    int changed = 0;
    use(sql, parameters, [&](SQLite::Statement& statement) { changed = statement.exec(); });
    return changed;
}

void Database::update(const QString& sql, const Values& parameters)
{
    if (run(sql, parameters) == 0)
        throw RowMissing();
}

void Database::runScript(const QString& sql)
{
    refuseWhileWorking();
    connect();
    if (m_writeGuard && !m_connection->inTransaction()) {
        Transaction transaction(*this);
        runScript(sql);
        return transaction.commit();
    }
    try {
        if (!m_queryOnly)
            awaitWholeCheck();
        refuseWritesIfDamaged();
        m_connection->engine.exec(sql.toStdString());
    } catch (const SQLite::Exception& failure) {
        throw failed(failure);
    }
}

std::optional<Row> Database::first(const QString& sql, const Values& parameters)
{
    std::optional<Row> row;
    use(sql, parameters, [&](SQLite::Statement& statement) {
        if (statement.executeStep())
            row = currentRow(statement);
    });
    return row;
}

std::vector<Row> Database::all(const QString& sql, const Values& parameters)
{
    std::vector<Row> rows;
    use(sql, parameters, [&](SQLite::Statement& statement) {
        while (statement.executeStep())
            rows.push_back(currentRow(statement));
    });
    return rows;
}

QStringList Database::texts(const QString& sql, const Values& parameters)
{
    QStringList texts;
    for (const Row& row : all(sql, parameters))
        texts.append(row.text(0));
    return texts;
}

std::optional<QString> Database::text(const QString& sql, const Values& parameters)
{
    const auto row = first(sql, parameters);
    return row ? std::optional(row->text(0)) : std::nullopt;
}

bool Database::exists(const QString& sql, const Values& parameters)
{
    return first(sql, parameters).has_value();
}

void Database::use(const QString& sql, const Values& parameters,
    const std::function<void(SQLite::Statement&)>& read, OnLock onLock)
{
    refuseWhileWorking();
    connect();
    // BEGIN takes the write lock and writes nothing: the guard runs after it.
    if (m_writeGuard && !m_connection->inTransaction() && !sql.startsWith("BEGIN") && m_connection->writes(sql)) {
        Transaction transaction(*this);
        use(sql, parameters, read, onLock);
        return transaction.commit();
    }
    try {
        refuseWritesIfDamaged();
        m_connection->waitsForLocks = onLock == OnLock::Wait;
        SQLite::Statement& statement = m_connection->prepared(sql);
        // BEGIN IMMEDIATE writes too, so that the verdict comes before the writer's lock that the check gives way
        // to.
        if (!m_queryOnly && m_connection->writes(sql)) {
            awaitWholeCheck();
            refuseWritesIfDamaged();
        }
        const auto release = qScopeGuard([&] {
            statement.tryReset();
            m_connection->waitsForLocks = true;
        });
        int position = 0;
        for (const Value& parameter : parameters)
            bind(statement, ++position, parameter);
        // Met in the middle of a run, where another copy crashed.
        if (!m_connection->inTransaction() && m_connection->findsJournalOfACrash())
            runLong("正在检查数据库文件，请稍候……", [&] { read(statement); });
        else
            read(statement);
    } catch (const SQLite::Exception& failure) {
        throw failed(failure);
    }
}

std::int64_t Database::changesMade() const
{
    return m_changesOfEarlierConnections
        + (m_connection ? sqlite3_total_changes64(m_connection->engine.getHandle()) : 0);
}

std::optional<Error> Database::damage(std::chrono::milliseconds budget)
{
    connect();
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline = Clock::now() + budget;
    sqlite3* engine = m_connection->engine.getHandle();
    const auto pastDeadline = [](void* end) {
        return Clock::now() > *static_cast<Clock::time_point*>(end) ? 1 : 0;
    };
    sqlite3_progress_handler(engine, 1000, pastDeadline, &deadline);
    const auto release = qScopeGuard([engine] { sqlite3_progress_handler(engine, 0, nullptr, nullptr); });
    try {
        const std::string verdict = m_connection->engine.execAndGet("PRAGMA quick_check(1)").getString();
        if (verdict == "ok")
            return std::nullopt;
        noteDamage(Error::fromEngine(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT)));
    } catch (const SQLite::Exception& failure) {
        // A page too damaged to be checked is damage too; an interrupted or locked check tells nothing.
        if (failure.getErrorCode() != SQLITE_CORRUPT && failure.getErrorCode() != SQLITE_NOTADB)
            return std::nullopt;
        noteDamage(Error::fromEngine(resultOf(failure), failure.what()));
    }
    return *m_damage;
}

void Database::runLong(const QString& what, const std::function<void()>& work) const
{
    m_working = true;
    const auto done = qScopeGuard([this] { m_working = false; });
    longWork()(what, work);
}

// The windows answer while long work runs, and one that paints meanwhile finds the file held.
void Database::refuseWhileWorking() const
{
    if (m_working)
        throw Error::fromEngine(SQLITE_BUSY, sqlite3_errstr(SQLITE_BUSY));
}

void Database::requireWhole()
{
    connect();
    awaitWholeCheck();
    if (*m_damage)
        throw **m_damage;
}

void Database::awaitWholeCheck()
{
    const std::shared_ptr<WholeCheck> check = m_checks->whole;
    if (!check)
        return;
    if (!check->hasFinished())
        runLong("正在检查数据库文件，请稍候……", [&check] { check->verdict(); });
    WholeCheck::Verdict verdict = check->verdict();
    if (m_checks->whole != check)
        return; // taken meanwhile, by a window that the waiting let answer
    m_checks->whole.reset();
    if (!verdict.finished) {
        m_checks->whole = std::make_shared<WholeCheck>(m_path); // for the next write, which waits for it
        return;
    }
    m_checks->settled = true;
    if (verdict.damage)
        noteDamage(*verdict.damage);
}

Row Database::currentRow(SQLite::Statement& statement)
{
    Values values;
    values.reserve(statement.getColumnCount());
    for (int column = 0; column < statement.getColumnCount(); ++column)
        values.push_back(valueOf(statement.getColumn(column)));
    return Row(std::move(values));
}

Error Database::failed(const SQLite::Exception& failure)
{
    const int result = resultOf(failure);
    if ((result & 0xFF) == SQLITE_READONLY && *m_damage)
        return **m_damage;
    Error error = engineError(result, failure.what(), m_path, false);
    if ((result & 0xFF) == SQLITE_CORRUPT)
        noteDamage(error);
    return error;
}

void Database::noteDamage(const Error& damage)
{
    if (!*m_damage)
        *m_damage = damage;
}

// The engine refuses every write of a connection that is only to read, and so every write of a damaged file.
void Database::refuseWritesIfDamaged()
{
    if (*m_damage && !m_connection->refusesWrites) {
        m_connection->engine.exec("PRAGMA query_only = ON");
        m_connection->refusesWrites = true;
    }
}

void Database::rollBack() noexcept
{
    // Closing a connection undoes its transaction even where ROLLBACK itself fails.
    if (m_connection && m_connection->inTransaction() && m_connection->engine.tryExec("ROLLBACK") != SQLITE_OK) {
        m_changesOfEarlierConnections = changesMade();
        m_connection.reset();
    }
}

bool Database::inTransaction() const
{
    return m_connection && m_connection->inTransaction();
}

ReadTransaction::ReadTransaction(Database& database)
{
    database.connect();
    if (database.inTransaction())
        return;
    database.run("BEGIN");
    m_database = &database;
}

ReadTransaction::~ReadTransaction()
{
    if (m_database)
        m_database->rollBack();
}

Transaction::Transaction(Database& database)
    : m_database(database)
{
    m_database.run("BEGIN IMMEDIATE");
    if (m_database.m_writeGuard) {
        try {
            m_database.m_writeGuard();
        } catch (...) {
            m_database.rollBack();
            throw;
        }
    }
}

Transaction::~Transaction()
{
    m_database.rollBack();
}

void Transaction::commit()
{
    m_database.run("COMMIT");
}

} // namespace db
