#include "book/data/statistics.h"

#include "book/data/listings.h"
#include "book/data/postings.h"
#include "platform/db/case_folding.h"

namespace book {

Period Period::day(QDate date)
{
    return {saleDateText(date)};
}

Period Period::typed(const QString& year, const QString& month, const QString& day)
{
    if (month.isEmpty())
        return {year + "-%"};
    return {year + '-' + month + '-' + (day.isEmpty() ? "%" : day + '.')};
}

namespace {

// "2027-1-4." as -20270104, so that a later day ranks first also where its text sorts after an earlier one's, as
// "2027-1-4." does after "2027-1-14.". A text that is no date ranks after every day.
qint64 laterDaysFirst(std::string_view text)
{
    qint64 day = 0;
    std::size_t at = 0;
    for (const auto& [longest, after] : {std::pair{9, '-'}, std::pair{2, '-'}, std::pair{2, '.'}}) {
        qint64 part = 0;
        const std::size_t from = at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            if (at - from == static_cast<std::size_t>(longest))
                return 0;
            part = part * 10 + (text[at] - '0');
        }
        if (at == from || at == text.size() || text[at] != after)
            return 0;
        day = day * 100 + part;
        ++at;
    }
    return at == text.size() ? -day : 0;
}

} // namespace

db::Listing salesIn(const Period& period)
{
    db::Listing sales = listing::salesWithCost;
    if (period.pattern) {
        const db::Condition inPeriod = db::like("日期", *period.pattern);
        sales.condition = inPeriod.sql;
        sales.parameters = inPeriod.parameters;
        // The view holds one row a sale, so its keys come from the sales alone, by their dates from the index.
        sales.keyQuery = "SELECT 流水号, 日期 FROM 售书记录 WHERE " + inPeriod.sql;
        sales.rank = laterDaysFirst;
    }
    return sales;
}

SalesTotals totalsIn(db::Database& db, const Period& period)
{
    // Over all time the sales are summed by title first, so that each purchase price is looked up only once.
    const db::Condition inPeriod = period.pattern ? db::like("日期", *period.pattern) : db::Condition{};
    const QString sales = period.pattern
        ? "SELECT 图书编号, 数量, CAST(实收金额 * 10000 + 0.5 AS INTEGER) AS 金额 FROM 售书记录 WHERE "
            + inPeriod.sql
        : "SELECT 图书编号, sum(数量) AS 数量, sum(CAST(实收金额 * 10000 + 0.5 AS INTEGER)) AS 金额 "
          "FROM 售书记录 GROUP BY 图书编号 COLLATE BINARY";
    const QString sums = "sum(数量) AS 总数量, sum(金额) AS 总金额, "
                         "sum(金额 - CAST(进价 * 10000 + 0.5 AS INTEGER) * 数量) AS 总盈利";
    const db::Row totals = db::existing(db.first(
        "SELECT " + sums + " FROM (" + sales + ") LEFT JOIN 图书进价表 USING (图书编号)", inPeriod.parameters));
    const auto whole = [&](int column) {
        if (const auto total = totals.whole(column))
            return *total;
        throw db::Error::outOfRange();
    };
    return {whole(0), {whole(1)}, {whole(2)}};
}

PeriodSales periodSales(db::Database& db, const Period& period)
{
    const db::ReadTransaction moment(db);
    db::RowList sales(db, salesIn(period));
    return {std::move(sales), totalsIn(db, period)};
}

} // namespace book
