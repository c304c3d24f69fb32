/*
 * Reads and writes the table of books. The list functions hand booksWhere a condition with its
 * bound values and get back a row list. A price is held as text in Book and goes through
 * parsePrice on its way into the table. A new number is worked out by nextBookId and worked out
 * again inside addBook's transaction, where it must still be the same. Changes and deletions pass
 * a way to read the stored book again, so that it can be held against the book that was shown.
 */
#include "pavrel/data/books.h"

#include "pavrel/data/loans.h"
#include "platform/db/case_folding.h"
#include "platform/db/dates.h"
#include "platform/db/numbers.h"

#include <QRegularExpression>

namespace pavrel {
namespace {

// The order is that of the fields of Book and of valuesOf, and the parameters ?1 to ?9 in
// updateBook count on it as well. A new column has to go into all of them at the same place.
const QString bookColumns =
    "BOOK_ID, BOOK_NAME, BOOK_SORT, BOOK_DATE, BOOK_PRICE, BOOK_WRITER, BOOK_CONCERN, BOOK_REMARK, BOOK_CHECK_DATE";
const QString distinctCategories = "SELECT DISTINCT BOOK_SORT FROM 图书信息 WHERE BOOK_SORT IS NOT NULL ORDER BY 1";

// An empty condition lists all books. The rowid serves both as key and as order.
db::RowList booksWhere(db::Database& db, const QString& condition, const db::Values& parameters)
{
    return {db, {"图书信息", {"rowid"}, condition, parameters, "rowid", bookColumns}};
}

// A column cannot be bound as a parameter, so its name becomes part of the SQL text. It comes from
// this fixed set, while the keyword is bound.
const char* columnOf(TextField field)
{
    switch (field) {
    case TextField::Id:
        return "BOOK_ID";
    case TextField::Name:
        return "BOOK_NAME";
    case TextField::Category:
        return "BOOK_SORT";
    case TextField::Price:
        return "printf('%.15g', BOOK_PRICE)"; // as the grid shows it: 10, not 10.0
    case TextField::Author:
        return "BOOK_WRITER";
    case TextField::Publisher:
        return "BOOK_CONCERN";
    }
    Q_UNREACHABLE();
}

db::Values valuesOf(const Book& book)
{
    const auto price = parsePrice(book.price);
    if (!price)
        throw db::Error::valueRefused(book.price);
    // Rounded to two decimals by way of text: "12.349" becomes "12.35" and is stored as 12.35.
    return {book.id, book.name, book.category, book.published, QString::number(*price, 'f', 2).toDouble(),
        book.author, book.publisher, book.remark, book.registered};
}

} // namespace

BookLent::BookLent()
    : Error("此图书尚末归还")
{
}

std::optional<double> parsePrice(const QString& text)
{
    // Any other comma may be meant as a decimal point, and dropping it would multiply the price.
    static const QRegularExpression grouped(R"(\A *\+?[1-9][0-9]{0,2}(,[0-9]{3})+(?![0-9])[^,]*\z)");
    // "1,234.5" matches and is read as 1234.5. "1,23" and "0,500" do not match and go on with
    // their comma.
    const auto price = db::parseNumber(grouped.match(text).hasMatch() ? QString(text).remove(',') : text);
    return price && *price >= 0 ? price : std::nullopt;
}

// Compares the price with itself cut after two decimals: "12.340" equals "12.34" and passes,
// "12.345" does not. Two texts that are both no price compare equal too, so whether it is a price
// must be asked of parsePrice.
bool isWholeCents(const QString& price)
{
    const qsizetype point = price.indexOf('.');
    return point < 0 || parsePrice(price) == parsePrice(price.left(point + 3));
}

QString nextBookId(db::Database& db)
{
    // ifnull turns the null of an empty table into 0; without it the outer max would be null as
    // soon as one table is empty. With books up to 7 and a remaining loan of a deleted book 9, the
    // next number is 10.
    const db::Row greatest =
        db::existing(db.first("SELECT max((SELECT ifnull(max(CAST(BOOK_ID AS INTEGER)), 0) FROM 图书信息), "
                              "(SELECT ifnull(max(CAST(BOOK_ID AS INTEGER)), 0) FROM 借阅信息))"));
    return numberAfter(greatest.integer(0), "图书编号");
}

std::optional<Book> findBook(db::Database& db, const QString& id)
{
    return db.find<Book>("SELECT " + bookColumns + " FROM 图书信息 WHERE BOOK_ID = ?", {id});
}

db::RowList allBooks(db::Database& db)
{
    return booksWhere(db, {}, {});
}

db::RowList booksBeginningWith(db::Database& db, TextField field, const QString& keyword)
{
    const db::Condition beginning = db::like(columnOf(field), keyword + '%');
    return booksWhere(db, beginning.sql, beginning.parameters);
}

db::RowList booksBetween(db::Database& db, DateField field, QDate from, QDate to)
{
    const QString column = field == DateField::Published ? "BOOK_DATE" : "BOOK_CHECK_DATE";
    // BETWEEN finds nothing when its first bound is the greater, so the two days are put in order
    // here.
    return booksWhere(
        db, column + " BETWEEN ? AND ?", {db::dateText(std::min(from, to)), db::dateText(std::max(from, to))});
}

QStringList bookCategories(db::Database& db)
{
    return db::caselessDistinct(db.texts(distinctCategories));
}

void rebuildCategoryTable(db::Database& db, const QStringList& categories)
{
    // Written only when it differs, so that looking at the books needs neither a write lock nor free disk space.
    if (db.exists("SELECT 1 FROM sqlite_schema WHERE name = 'BOOK_SORT'")
        && db.texts("SELECT BOOK_SORT FROM BOOK_SORT ORDER BY rowid") == categories)
        return;
    // Dropping, creating and filling share one transaction, so that no other program finds the
    // table absent or half filled. The comparison above goes by rowid, so a mere change of order
    // also leads here.
    db::Transaction transaction(db);
    db.runScript("DROP TABLE IF EXISTS BOOK_SORT; CREATE TABLE BOOK_SORT (BOOK_SORT TEXT) STRICT");
    for (const QString& category : categories)
        db.run("INSERT INTO BOOK_SORT (BOOK_SORT) VALUES (?)", {category});
    transaction.commit();
}

void addBook(db::Database& db, const Book& book)
{
    db::Transaction transaction(db);
    // If 12 was shown and another program has stored 12 since, this yields 13, and the exception
    // carries that number to the caller. Nothing has been written by then.
    if (QString next = nextBookId(db); next != book.id)
        throw NumberTaken(std::move(next));
    db.run("INSERT INTO 图书信息 (" + bookColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", valuesOf(book));
    transaction.commit();
}

void updateBook(db::Database& db, const Book& shown, const Book& book)
{
    Book stored = book;
    // The statement finds its row by ?1, which is this number; one edited in `book` would aim at
    // another row or at none.
    stored.id = shown.id;
    db::updateAsShown(
        db, shown, [&] { return findBook(db, shown.id); },
        "UPDATE 图书信息 SET BOOK_NAME = ?2, BOOK_SORT = ?3, BOOK_DATE = ?4, BOOK_PRICE = ?5, BOOK_WRITER = ?6, "
        "BOOK_CONCERN = ?7, BOOK_REMARK = ?8, BOOK_CHECK_DATE = ?9 WHERE BOOK_ID = ?1",
        valuesOf(stored));
}

void removeBook(db::Database& db, const Book& shown, bool askedAsLent)
{
    db::deleteAsShown(db, shown,
        [&] {
            // Asked before the book is read, so that a book which is lent and also changed is
            // reported as lent.
            if (!askedAsLent && isLent(db, shown.id))
                throw BookLent();
            return findBook(db, shown.id);
        },
        "DELETE FROM 图书信息 WHERE BOOK_ID = ?", {shown.id});
}

} // namespace pavrel
