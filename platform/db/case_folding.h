#pragma once

#include "platform/db/row.h"

#include <QStringList>

struct sqlite3;

namespace db {

// SQLite's NOCASE, with which text keys and names are declared, folds A to Z alone, and so does every other SQLite
// program. Our connections fold every other letter in the queries alone, as Unicode's simple case folding does, so
// that the files hold only SQLite's own order and every program sees them alike. Full-width letters stay apart from
// ASCII.

/// Registers on a connection a LIKE that ignores the case of every letter, and caseless(text), which folds a text
/// as that LIKE does. No schema names either.
void addCaseFolding(sqlite3* connection);

/// A condition of SQL text and its parameters.
struct Condition {
    QString sql;
    Values parameters;
};

/// `column = text`, with the case of every letter ignored. Where the text has no letter but of ASCII in another
/// case, NOCASE alone decides, and the column's index finds the rows.
Condition same(const QString& column, const QString& text);

/// `column LIKE pattern`, in a form that lets an index of the column, which must be NOCASE, find the rows that
/// begin with the pattern's text before its first wildcard, where NOCASE alone decides that beginning: an equality
/// without wildcards, a range for a beginning.
Condition like(const QString& column, const QString& pattern);

/// Keeps the first text of each that differ only in the case of their letters.
QStringList caselessDistinct(const QStringList& texts);

} // namespace db
