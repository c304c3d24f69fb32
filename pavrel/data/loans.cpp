/*
 * Keeps the loans, one row for each book that is out. lend and takeBack each do their work in one
 * transaction. lend first has refusalOf test the whole request and writes nothing if a reason
 * comes back, whereas takeBack deletes what it can and reports the rest. The lists join in the
 * names of reader and book, which the loan itself does not store.
 */
#include "pavrel/data/loans.h"

#include "pavrel/data/books.h"
#include "pavrel/data/readers.h"
#include "platform/db/dates.h"

namespace pavrel {
namespace {

const QString loanColumns = "USER_ID, USER_NAME, BOOK_ID, BOOK_NAME, LEND_DATE";
// Left joins keep a loan in the list when its reader or book has been deleted; the name is then
// null.
const QString loanSource = "借阅信息 LEFT JOIN 读者信息 USING (USER_ID) LEFT JOIN 图书信息 USING (BOOK_ID)";

std::optional<LendRefusal> refusalOf(db::Database& db, const QString& readerId, const QStringList& bookIds)
{
    // Works on a copy, and counts what was removed: 5, 5 gives 1. A book named twice would pass
    // the tests below both times, as neither loan is written yet.
    if (QStringList(bookIds).removeDuplicates() > 0)
        return LendRefusal{LendRefusal::SameBookTwice};
    for (const QString& bookId : bookIds)
        if (!findBook(db, bookId))
            return LendRefusal{LendRefusal::UnknownBook, bookId};
    for (const QString& bookId : bookIds)
        if (isLent(db, bookId))
            return LendRefusal{LendRefusal::AlreadyLent, bookId};
    if (!findReader(db, readerId))
        return LendRefusal{LendRefusal::UnknownReader};
    // With 1 book out, 2 more make 3 and pass; with 2 out, 2 more make 4 and are refused.
    if (std::ssize(loansOf(db, readerId)) + bookIds.size() > loanLimit)
        return LendRefusal{LendRefusal::LimitReached};
    return std::nullopt;
}

} // namespace

std::vector<Loan> loansOf(db::Database& db, const QString& readerId)
{
    std::vector<Loan> loans;
    for (const db::Row& row :
        db.all("SELECT " + loanColumns + " FROM " + loanSource + " WHERE USER_ID = ? ORDER BY 借阅信息.rowid",
            {readerId}))
        loans.push_back(row.as<Loan>());
    return loans;
}

db::RowList allLoans(db::Database& db)
{
    // The book's number can serve as key because a book has at most one loan.
    return {db, {.source = loanSource, .key = {"BOOK_ID"}, .order = "借阅信息.rowid", .columns = loanColumns}};
}

bool isLent(db::Database& db, const QString& bookId)
{
    return db.exists("SELECT 1 FROM 借阅信息 WHERE BOOK_ID = ?", {bookId});
}

std::optional<LendRefusal> lend(db::Database& db, const QString& readerId, const QStringList& bookIds)
{
    // Opened before the tests, so that they and the inserts belong to one transaction. A refusal
    // leaves without a commit.
    db::Transaction transaction(db);
    if (auto refusal = refusalOf(db, readerId, bookIds))
        return refusal;
    for (const QString& bookId : bookIds)
        db.run("INSERT INTO 借阅信息 (USER_ID, BOOK_ID, LEND_DATE) VALUES (?, ?, ?)",
            {readerId, bookId, db::todayText()});
    transaction.commit();
    return std::nullopt;
}

QStringList takeBack(db::Database& db, const QString& readerId, const QStringList& bookIds)
{
    QStringList notLent;
    db::Transaction transaction(db);
    // A count of 0 means that this reader does not have the book. A book named twice is taken back
    // the first time and reported the second.
    for (const QString& bookId : bookIds)
        if (db.run("DELETE FROM 借阅信息 WHERE USER_ID = ? AND BOOK_ID = ?", {readerId, bookId}) == 0)
            notLent.append(bookId);
    transaction.commit();
    return notLent;
}

} // namespace pavrel
