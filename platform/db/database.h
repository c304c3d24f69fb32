#pragma once

#include "platform/db/error.h"
#include "platform/db/row.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace SQLite {
class Database;
class Exception;
class Statement;
} // namespace SQLite

namespace db {

/// What a file's header must say for a program to take it as its own.
struct Format {
    int applicationId;
    int schemaVersion;
    /// The first version of the same tables. A file of a later one is marked as of this version when it is first
    /// opened for writing, and opens as it is where it cannot be written.
    int oldestVersion;
    /// The one version whose indexes were sorted in an order of the program's own, which other SQLite programs
    /// took for damage. A file of it is sorted anew in SQLite's order when it is marked.
    int ownOrderVersion = 0;
};

/// Runs `work`, which may take longer than a moment, while saying `what` is being done.
using LongWork = std::function<void(const QString& what, const std::function<void()>& work)>;
/// Set once by the program; until then such work runs without a word.
void setLongWork(LongWork runner);
/// Runs on the thread of a file's start check at each step that it reads on; a test holds the check there.
void setWholeCheckStep(std::function<void()> step);

/// A database file. It is opened on first need, and again if the file was moved, replaced or made writable; it
/// is never created. Every failure throws Error, and no statement stays open after a call. Once the file has been
/// found damaged, by this connection or a reader of it, it takes no further write until it is replaced: each write
/// throws the damage that was found. When it is first opened, the engine checks the whole file on a thread of its
/// own, every index against its table; the first write waits for that check, saying meanwhile what it waits for.
class Database {
public:
    Database(QString path, Format format);
    Database(Database&& other) noexcept;
    ~Database();

    /// For setup alone: takes an empty file, and marks it as being of this format.
    static Database adopt(const QString& emptyFile, Format format);

    /// A connection of its own to the same file, which refuses to write.
    Database readOnly() const;

    /// Makes sure that the file is there and is ours.
    void connect();

    /// What every write must pass from now on, judged inside its transaction: a transaction's at its start, a lone
    /// statement's in a transaction of its own. It may read, and throws to refuse the write. Empty for none.
    void setWriteGuard(std::function<void()> guard);

    /// Returns the number of rows changed.
    int run(const QString& sql, const Values& parameters = {});
    /// A change to a row that has to be there.
    void update(const QString& sql, const Values& parameters);
    /// Several statements without parameters.
    void runScript(const QString& sql);

    std::optional<Row> first(const QString& sql, const Values& parameters = {});
    std::vector<Row> all(const QString& sql, const Values& parameters = {});
    /// The first column of every row.
    QStringList texts(const QString& sql, const Values& parameters = {});
    std::optional<QString> text(const QString& sql, const Values& parameters = {});
    bool exists(const QString& sql, const Values& parameters = {});

    /// Rows that this object has inserted, changed or deleted, over all its connections; it only grows. A window
    /// compares it to learn whether its program wrote meanwhile.
    std::int64_t changesMade() const;

    /// The damage that the engine finds in the file's structure within `budget`. A check that could not finish
    /// finds none.
    std::optional<Error> damage(std::chrono::milliseconds budget);
    /// Throws the damage that the whole check of the file finds, waiting for it where it has not finished, or that
    /// was found otherwise. For a lookup that came up empty, which a damaged index would also leave.
    void requireWhole();

    /// The first row as a struct of texts.
    template <class Record>
    std::optional<Record> find(const QString& sql, const Values& parameters = {})
    {
        const auto row = first(sql, parameters);
        return row ? std::optional(row->as<Record>()) : std::nullopt;
    }

private:
    friend class RowList;
    friend class Transaction;
    friend class ReadTransaction;
    struct Connection;
    struct Checks;
    enum class OnLock { Wait, Fail };

    /// Hands the bound statement to `read` and resets it afterwards.
    void use(const QString& sql, const Values& parameters, const std::function<void(SQLite::Statement&)>& read,
        OnLock onLock = OnLock::Wait);
    /// Marks a file of an earlier version as of this one, in one transaction, where the file can be written. Throws
    /// Error, with its cause, where that fails.
    void bringUpToDate(SQLite::Database& engine, int version) const;
    static Row currentRow(SQLite::Statement& statement);
    void rollBack() noexcept;
    bool inTransaction() const;
    /// The failure as Error, taking note of the damage that it tells.
    Error failed(const SQLite::Exception& failure);
    void noteDamage(const Error& damage);
    void refuseWritesIfDamaged();
    /// Takes the whole check's verdict, waiting for it where it has not come yet.
    void awaitWholeCheck();
    /// Runs `work` as long work, during which this connection takes no other use.
    void runLong(const QString& what, const std::function<void()>& work) const;
    void refuseWhileWorking() const;

    QString m_path;
    Format m_format;
    std::function<void()> m_writeGuard;
    bool m_queryOnly = false;
    mutable bool m_working = false;
    std::unique_ptr<Connection> m_connection;
    std::int64_t m_changesOfEarlierConnections = 0;
    std::shared_ptr<std::optional<Error>> m_damage = std::make_shared<std::optional<Error>>();
    std::shared_ptr<Checks> m_checks; ///< shared with the readers, as the damage is
};

/// All of its writes or none: whatever was not committed is undone when it goes out of scope.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Database& m_database;
};

/// Reads of one moment: what its reads find is the file as it stood at the first of them, whatever another
/// program writes meanwhile, which waits for its end. Within a Transaction it adds nothing. Show nothing while it
/// lasts.
class ReadTransaction {
public:
    explicit ReadTransaction(Database& database);
    ~ReadTransaction();
    Q_DISABLE_COPY_MOVE(ReadTransaction)

private:
    Database* m_database = nullptr; ///< where this one began the transaction
};

namespace detail {

template <class Record, class Current, class Write, class Compared>
Record writeOver(
    Database& db, RowChanged::Refused refused, const Record& shown, Current current, Write write, Compared compared)
{
    Transaction transaction(db);
    std::optional<Record> now = current();
    if (!now)
        throw RowMissing();
    if (std::invoke(compared, *now) != std::invoke(compared, shown))
        throw RowChanged(refused);
    write();
    transaction.commit();
    return std::move(*now);
}

} // namespace detail

/// Runs `write` over a row that the user was shown, in a transaction of its own, only while `current` still finds
/// the row there and `compared` reads from it what it read from the row as shown: another copy of the program may
/// have changed or deleted it since. Compare what the write sets, so that a change elsewhere in the row lets it
/// through; the whole row unless a save says otherwise. `current` may also throw a refusal of its own, as it reads
/// inside the same transaction. Else nothing is written, and RowChanged or RowMissing says why.
/// Returns the row as `current` found it, before the write.
template <class Record, class Current, class Write, class Compared = std::identity>
Record writeAsShown(Database& db, const Record& shown, Current current, Write write, Compared compared = {})
{
    return detail::writeOver(db, RowChanged::Refused::Save, shown, current, write, compared);
}

/// A change, by one statement, to a row that the user was shown: see writeAsShown.
template <class Record, class Current, class Compared = std::identity>
Record updateAsShown(Database& db, const Record& shown, Current current, const QString& sql,
    const Values& parameters, Compared compared = {})
{
    return writeAsShown(
        db, shown, current, [&] { db.update(sql, parameters); }, compared);
}

/// Deletes by `remove` a row that the user was shown, only as long as the whole row is still as shown: see
/// writeAsShown.
template <class Record, class Current, class Remove>
void removeAsShown(Database& db, const Record& shown, Current current, Remove remove)
{
    detail::writeOver(db, RowChanged::Refused::Delete, shown, current, remove, std::identity{});
}

/// A delete, by one statement, of a row that the user was shown: see removeAsShown.
template <class Record, class Current>
void deleteAsShown(Database& db, const Record& shown, Current current, const QString& sql, const Values& parameters)
{
    removeAsShown(db, shown, current, [&] { db.update(sql, parameters); });
}

} // namespace db
