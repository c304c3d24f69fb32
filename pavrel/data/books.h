#pragma once

#include "pavrel/data/library.h"
#include "platform/db/patterns.h"
#include "platform/db/row_list.h"

#include <QDate>

namespace pavrel {

struct Book {
    QString id;
    QString name;
    QString category;
    QString published;
    QString price;
    QString author;
    QString publisher;
    QString remark;
    QString registered;

    bool operator==(const Book&) const = default;
};

/// The book has been lent by now.
struct BookLent : db::Error {
    BookLent();
};

enum class TextField { Id, Name, Category, Price, Author, Publisher };
enum class DateField { Published, Registered };

/// The value of a price text; nothing if it is no number, or negative. Commas may group thousands.
std::optional<double> parsePrice(const QString& text);
/// Whether only zeros follow the second decimal.
bool isWholeCents(const QString& price);

/// Above every number that a book or a loan names, so that a new book is never born lent.
QString nextBookId(db::Database& db);
std::optional<Book> findBook(db::Database& db, const QString& id);

// Rows that read as Book.
db::RowList allBooks(db::Database& db);
/// The longest keyword that booksBeginningWith can take, which puts a wildcard after it.
inline constexpr int longestKeyword = db::longestPatternText(1);
/// "%" in the keyword is a wildcard.
db::RowList booksBeginningWith(db::Database& db, TextField field, const QString& keyword);
/// Both days included, whichever comes first.
db::RowList booksBetween(db::Database& db, DateField field, QDate from, QDate to);

QStringList bookCategories(db::Database& db);
/// Brings the table BOOK_SORT up to date with them.
void rebuildCategoryTable(db::Database& db, const QStringList& categories);

/// Under the number shown, which must still be the next. Throws NumberTaken.
void addBook(db::Database& db, const Book& book);
/// Writes only over the book as shown, found by its number as shown, whatever number `book` holds. Throws
/// db::RowMissing or db::RowChanged if that is gone.
void updateBook(db::Database& db, const Book& shown, const Book& book);
/// Deletes the book as shown; a loan of it stays. Throws BookLent if it is lent and the clerk was not asked about
/// that, and db::RowMissing or db::RowChanged if the book is gone or changed.
void removeBook(db::Database& db, const Book& shown, bool askedAsLent);

} // namespace pavrel
