/*
 * Holds the keys of a listing in memory and fetches the rows themselves one at a time by key. The
 * constructor runs the key query once, so the order and size of the list stay fixed while the rows
 * are read later and may have changed or gone by then; a missing row comes back empty. read and
 * readAll go to the database, while peek and shown share a cache.
 */
#include "platform/db/row_list.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace db {
namespace {

constexpr std::size_t cachedRows = 1024;
// The engine's check takes over half a second on ten years of data, and runs only where a row is gone.
constexpr std::chrono::seconds longestCheck{2};

QString clause(const QString& keyword, const QString& text)
{
    return text.isEmpty() ? QString() : keyword + text;
}

QString keyQueryOf(const Listing& listing)
{
    if (!listing.keyQuery.isEmpty())
        return listing.keyQuery;
    return "SELECT " + listing.key.join(", ") + " FROM " + listing.source + clause(" WHERE ", listing.condition)
        + clause(" ORDER BY ", listing.order);
}

std::string_view textOf(const SQLite::Column& column)
{
    // getText comes first because it may convert the value, and getBytes then counts the bytes of
    // the converted text. The view is valid only until the statement steps on.
    const char* text = column.getText();
    return {text, static_cast<std::size_t>(column.getBytes())};
}

} // namespace

// Key columns a and b give "WHERE a = ? AND b = ?", so the key query must yield its columns in the
// order of listing.key, and a rowQuery of the listing's own must take its parameters in that
// order.
RowList::RowList(Database& database, const Listing& listing)
    : m_database(&database)
    , m_listing(listing)
    , m_rowQuery(listing.rowQuery.isEmpty() ? "SELECT " + listing.columns + " FROM " + listing.source + " WHERE "
                  + listing.key.join(" = ? AND ") + " = ?"
                                            : listing.rowQuery)
    , m_keys(static_cast<int>(listing.key.size()))
{
    struct Ranked {
        qint64 rank;
        qint64 key;
    };
    std::vector<Ranked> ranked;
    database.use(keyQueryOf(listing), listing.parameters, [&](SQLite::Statement& keys) {
        if (!keys.executeStep())
            return;
        // The first row decides for the whole list. Number keys must come from a single column,
        // since RowKeys counts each number as a row of its own.
        const bool areNumbers = keys.getColumn(0).isInteger();
        do {
            if (listing.rank) {
                // With a rank function, column 0 must be a whole-number key and column 1 the text
                // to rank. The continue still evaluates the loop's condition and so steps to the
                // next row.
                ranked.push_back({listing.rank(textOf(keys.getColumn(1))), keys.getColumn(0).getInt64()});
                continue;
            }
            for (int column = 0; column < keys.getColumnCount(); ++column) {
                const SQLite::Column key = keys.getColumn(column);
                if (areNumbers)
                    m_keys.append(key.getInt64());
                else
                    m_keys.append(textOf(key));
            }
        } while (keys.executeStep());
    });
    // Sorting here costs a fraction of what SQLite's sorter takes for the same rows.
    std::ranges::sort(ranked, [](const Ranked& one, const Ranked& other) {
        // Lower ranks come first, and among equal ranks the greater key: (rank 1, key 5), (1, 3),
        // (2, 9).
        return one.rank != other.rank ? one.rank < other.rank : one.key > other.key;
    });
    for (const Ranked& row : ranked)
        m_keys.append(row.key);
    // The statement is not stepped, so the column names are known even for a list without rows.
    database.use(m_rowQuery, {}, [this](SQLite::Statement& row) {
        for (int column = 0; column < row.getColumnCount(); ++column)
            m_columnNames.append(row.getColumnName(column));
    });
}

Row RowList::read(int index) const
{
    return fetch(index, Database::OnLock::Wait);
}

std::vector<Row> RowList::readAll() const
{
    std::vector<Row> rows;
    if (isEmpty())
        return rows;
    // One transaction around the reads shows all rows as of the same moment.
    const ReadTransaction moment(*m_database);
    for (int index = 0; index < size(); ++index)
        if (Row row = read(index); !row.isEmpty())
            rows.push_back(std::move(row));
    // A row may be absent because it was deleted or because the file is damaged; the slow check
    // runs only when some are absent.
    if (std::ssize(rows) < size())
        if (const auto damage = this->damage())
            throw *damage;
    return rows;
}

const Row& RowList::peek(int index) const
{
    return cached(index, Database::OnLock::Fail);
}

Row RowList::shown(int index) const
{
    return cached(index, Database::OnLock::Wait);
}

std::optional<Error> RowList::damage() const
{
    return m_database ? m_database->damage(longestCheck) : std::nullopt;
}

RowList RowList::readAgain() const
{
    return m_database ? RowList(*m_database, m_listing) : RowList();
}

Row RowList::fetch(int index, Database::OnLock onLock) const
{
    if (index < 0 || index >= size())
        return {};
    Row row;
    const auto read = [&row](SQLite::Statement& statement) {
        if (statement.executeStep())
            row = Database::currentRow(statement);
    };
    m_database->use(m_rowQuery, m_keys.at(index), read, onLock);
    return row;
}

const Row& RowList::cached(int index, Database::OnLock onLock) const
{
    static const Row none;
    if (index < 0 || index >= size())
        return none;
    if (const auto found = m_cache.find(index); found != m_cache.end())
        return found->second;
    // The cache is emptied whole at 1024 rows, which ends the life of references that peek
    // returned earlier; shown hands out a copy instead.
    if (m_cache.size() >= cachedRows)
        m_cache.clear();
    // An empty row is cached too, so a row found missing stays missing here until the cache is
    // cleared. If fetch throws, nothing is stored and the next call tries again.
    return m_cache.emplace(index, fetch(index, onLock)).first->second;
}

} // namespace db
