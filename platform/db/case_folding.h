#pragma once

#include "platform/db/database.h"
#include "platform/db/row.h"

#include <QStringList>

struct sqlite3;

namespace db {

// SQLite's NOCASE, with which text keys and names are declared, folds A to Z alone, and so does every other SQLite
// program. Our connections fold every other letter in the queries alone, as Unicode's simple case folding does, so
// that the files hold only SQLite's own order and every program sees them alike. Full-width letters stay apart from
// ASCII.

/// Registers on a connection caseless_like(text, pattern [, escape]), a LIKE that ignores the case of every letter,
/// and caseless(text), which folds a text as it does. SQLite's own functions and collations keep their meaning, so
/// that an index, a view or a trigger of another program means the same on our connections. No schema names ours.
void addCaseFolding(sqlite3* connection);

/// A condition of SQL text and its parameters.
struct Condition {
    QString sql;
    Values parameters;
};

/// `column = text`, with the case of every letter ignored. Where NOCASE alone decides the text, or a beginning of
/// it, the column's index finds the rows. It does not for a letter beyond ASCII, nor for one of ASCII that another
/// letter folds into, as the Kelvin sign into k.
Condition same(const QString& column, const QString& text);

/// `column LIKE pattern`, in a form that lets an index of the column, which must be NOCASE, find the rows that
/// begin with the pattern's text before its first wildcard, where NOCASE alone decides that beginning: an equality
/// without wildcards, a range for a beginning.
Condition like(const QString& column, const QString& pattern);

/// Several rows hold a key that folds as the one typed, and none of them holds it as typed.
struct KeyAmbiguous : Error {
    explicit KeyAmbiguous(const QString& key);
};

/// Of the rows found by `same` on their key, the one whose key column is the key byte for byte, else the only one.
/// Another program may have stored keys that only our folding takes for one. Throws KeyAmbiguous where several
/// rows are found and none is exact.
std::optional<Row> keyed(std::vector<Row> rows, const QString& key, int keyColumn = 0);

/// A new key that a row holds already, in some case of its letters.
struct KeyTaken : Error {
    explicit KeyTaken(QString column);

    QString column; ///< the key's column
};

/// Whether a row of the table holds the key in some case of its letters. A new key is judged so inside the
/// transaction that stores it, since another copy of the program may have stored it after the window looked.
bool keyIsTaken(Database& db, const QString& table, const QString& column, const QString& key);
/// The same, throwing KeyTaken.
void requireNewKey(Database& db, const QString& table, const QString& column, const QString& key);

/// Keeps the first text of each that differ only in the case of their letters.
QStringList caselessDistinct(const QStringList& texts);

} // namespace db
