#pragma once

#include "platform/db/row.h"

struct sqlite3;

namespace SQLite {
class Database;
}

namespace db {

/// Lets a connection ignore the case of every letter, where SQLite folds A to Z only: the collation CASELESS,
/// with which text keys and names are declared, and a LIKE that compares as it does. Both fold as Unicode's simple
/// case folding does, so full-width letters stay apart from ASCII.
void addCaseFolding(sqlite3* connection);
/// The collation alone, for a connection that reads these files with SQLite's own LIKE.
void addCaselessCollation(sqlite3* connection);

/// Declares CASELESS where the file still says NOCASE, and sorts its indexes anew. It is one transaction, and
/// returns false, changing nothing, where the file cannot be written or would then hold a key twice.
bool makeCaseless(SQLite::Database& engine, int fromVersion, int toVersion);

/// A condition of SQL text and its parameters.
struct Condition {
    QString sql;
    Values parameters;
};

/// `column LIKE pattern`, in a form that lets an index of the column, which must be CASELESS, find the rows that
/// begin with the pattern's text before its first wildcard: an equality without wildcards, a range for a beginning.
Condition like(const QString& column, const QString& pattern);

} // namespace db
