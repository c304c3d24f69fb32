#pragma once

#include "platform/db/database.h"
#include "platform/db/row_keys.h"

#include <functional>
#include <string_view>
#include <unordered_map>

namespace db {

/// Which rows a list holds. All texts are SQL written by us; what a user typed goes into `parameters`.
struct Listing {
    QString source;    ///< a table, a view or a join
    QStringList key;   ///< what identifies a row: one whole-number column, or text columns
    QString condition; ///< empty for all rows
    Values parameters;
    QString order; ///< empty for the source's own order
    QString columns = "*";
    /// A cheaper way to the same keys in the same order, where SQLite does not find it through the source.
    QString keyQuery;
    /// A way to a row by its key, in its parts' order, where the source has none. It names the columns.
    QString rowQuery;
    /// For an order that SQLite cannot find cheaply, of a list keyed by a serial number: the key query yields the
    /// key and a text, and the rows go in the order of what this makes of the text, the least first, and those of
    /// equal rank the latest first.
    std::function<qint64(std::string_view)> rank;
};

/// A long result that opens at once: it reads only the keys of its rows and fetches a row when asked for it.
/// It holds no lock, so a row fetched late has its current values, or none if it is gone.
class RowList {
public:
    /// A list of no rows and no columns.
    RowList() = default;
    RowList(Database& database, const Listing& listing);

    int size() const { return m_keys.size(); }
    bool isEmpty() const { return size() == 0; }
    const QStringList& columnNames() const { return m_columnNames; }

    /// The row as the file holds it now; empty if it is gone.
    Row read(int index) const;
    /// All rows that are still there, as of one moment. Throws if a row is gone because the file is damaged.
    std::vector<Row> readAll() const;
    /// For painting: the row as it was first fetched, through a bounded cache. It does not wait for a lock,
    /// but throws at once.
    const Row& peek(int index) const;
    /// The row as painting shows it, fetched now and kept for painting if it has not been yet. Empty if it was
    /// gone then.
    Row shown(int index) const;

    /// Why a row is gone: the damage to the file that lost it, or nothing where another program deleted it.
    std::optional<Error> damage() const;

    /// The same listing read anew; a list of no rows where it has none.
    RowList readAgain() const;

private:
    Row fetch(int index, Database::OnLock onLock) const;
    const Row& cached(int index, Database::OnLock onLock) const;

    Database* m_database = nullptr;
    Listing m_listing;
    QString m_rowQuery;
    QStringList m_columnNames;
    RowKeys m_keys;
    mutable std::unordered_map<int, Row> m_cache;
};

} // namespace db
