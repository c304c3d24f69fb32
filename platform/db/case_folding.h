#pragma once

#include "platform/db/row.h"

struct sqlite3;

namespace SQLite {
class Database;
}

namespace db {

// SQLite folds A to Z alone. These fold every letter as Unicode's simple case folding does, so that full-width
// letters stay apart from ASCII. The files keep saying NOCASE, so that any SQLite program can still read and write
// them; only the order of their indexes is this program's own.

/// A LIKE that ignores the case of every letter.
void addCaselessLike(sqlite3* connection);
/// Makes NOCASE, with which text keys and names are declared, ignore the case of every letter. A connection takes
/// it only where the file's indexes are sorted so.
void addCaselessCollation(sqlite3* connection);

/// Sorts the indexes of a file of `fromVersion` by that NOCASE, and marks the file `toVersion`. It is one
/// transaction, and returns false, changing nothing, where the file cannot be written or would then hold a key
/// twice; the connection has then taken the collation all the same, and must be opened anew.
bool sortCaseless(SQLite::Database& engine, int fromVersion, int toVersion);

/// A condition of SQL text and its parameters.
struct Condition {
    QString sql;
    Values parameters;
};

/// `column LIKE pattern`, in a form that lets an index of the column, which must be NOCASE, find the rows that
/// begin with the pattern's text before its first wildcard: an equality without wildcards, a range for a beginning.
Condition like(const QString& column, const QString& pattern);

} // namespace db
