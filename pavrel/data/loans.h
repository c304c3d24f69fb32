#pragma once

#include "platform/db/row_list.h"

// The lending rules: a reader has at most three books out, and a book is with at most one reader.
namespace pavrel {

inline constexpr int loanLimit = 3;

struct Loan {
    QString readerId;
    QString readerName; ///< empty if the reader is gone
    QString bookId;
    QString title; ///< empty if the book is gone
    QString date;
};

struct LendRefusal {
    enum Reason { SameBookTwice, UnknownBook, AlreadyLent, UnknownReader, LimitReached };

    Reason reason;
    QString bookId; ///< the book at fault, if it is one book
};

/// Oldest first.
std::vector<Loan> loansOf(db::Database& db, const QString& readerId);
/// Rows that read as Loan.
db::RowList allLoans(db::Database& db);
bool isLent(db::Database& db, const QString& bookId);

/// Lends all of the books, or none and says why.
std::optional<LendRefusal> lend(db::Database& db, const QString& readerId, const QStringList& bookIds);
/// Takes back those of the books that are current loans of this reader, and returns the others.
QStringList takeBack(db::Database& db, const QString& readerId, const QStringList& bookIds);

} // namespace pavrel
