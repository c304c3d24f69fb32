#pragma once

#include "platform/db/numbers.h"
#include "platform/db/row_list.h"

#include <QDate>

namespace book {

/// A stretch of time, as a LIKE pattern on the sale date.
struct Period {
    static Period allTime() { return {}; }
    static Period day(QDate date);
    /// The texts are used as typed. Without a day it is the month, without both the year.
    static Period typed(const QString& year, const QString& month, const QString& day);

    std::optional<QString> pattern;
};

struct SalesTotals {
    qint64 copies = 0;
    db::Total amount;
    db::Total profit; ///< of the sales whose title has a purchase price
};

/// A period's sales by date, the latest day first and the latest sale of a day first; all sales as they were
/// posted, the latest first.
db::Listing salesIn(const Period& period);
/// Throws db::Error::outOfRange() where a total, or a product within it, leaves the money type.
SalesTotals totalsIn(db::Database& db, const Period& period);

/// What a window of a period shows: its sales and their totals, of one moment.
struct PeriodSales {
    db::RowList sales;
    SalesTotals totals;
};
/// Another program's sale, stored between the reading of the list and that of the totals, is in neither.
PeriodSales periodSales(db::Database& db, const Period& period);

} // namespace book
