/*
 * Posts stock-ins, sales and returns to suppliers, and answers the questions that the windows ask
 * around them. A posting turns the typed quantity into a number, opens a transaction, checks that
 * the supplier or member still exists, inserts its record and then moves the stock through
 * changeStock. A sale goes on to recompute the member's level. Any exception on the way skips the
 * commit, so the record goes together with the stock change.
 */
#include "book/data/postings.h"

#include "book/data/people.h"
#include "book/data/policy.h"
#include "book/data/titles.h"
#include "platform/db/dates.h"
#include "platform/db/numbers.h"

namespace book {
namespace {

// Read again inside the posting's transaction, since another copy of the program may have sold the same copies.
// The table refuses a stock below 0 all the same.
void changeStock(db::Database& db, const QString& titleId, qint64 copies)
{
    const auto stock = stockOf(db, titleId);
    if (!stock)
        throw TitleMissing();
    // `copies` is negative for sales and returns: with 3 in stock, a sale of 5 gives -2 and is
    // refused, while a sale of 3 leaves 0 and passes.
    if (*stock + copies < 0)
        throw StockShort();
    db.run("UPDATE Book SET 库存量 = 库存量 + ? WHERE 图书编号 = ?", {copies, titleId});
}

void requireSupplier(db::Database& db, const QString& supplierId)
{
    if (!db.exists("SELECT 1 FROM 供应商 WHERE 供应商编号 = ?", {supplierId}))
        throw SupplierMissing();
}

void requireMember(db::Database& db, const QString& card)
{
    // The guest card needs no row in 会员表.
    if (card != guestCard && !db.exists("SELECT 1 FROM 会员表 WHERE 会员卡号 = ?", {card}))
        throw MemberMissing();
}

// Sets the level from everything the card has paid, so it must run after the new sale is inserted,
// or that sale would not count. If no threshold is reached, the stored level stays.
void HYShengJi(db::Database& db, const QString& card)
{
    if (card == guestCard)
        return;
    try {
        // Amounts are summed as whole ten-thousandths, 29.9 as 299000, so that fractions do not
        // drift over many sales. The 0.5 makes the truncating CAST round to the nearest.
        const db::Row paid = db::existing(db.first(
            "SELECT sum(CAST(实收金额 * 10000 + 0.5 AS INTEGER)) AS 总金额 FROM 售书记录 WHERE 会员卡号 = ?",
            {card}));
        if (const auto level = levelReached(db, db::Total{paid.integer(0)}.rounded()))
            db.run("UPDATE 会员表 SET 会员等级 = ? WHERE 会员卡号 = ?", {*level, card});
    } catch (const db::Error& error) {
        // The error leaves postSale before its commit, so a failed level update takes the sale
        // back too.
        throw LevelUpdateFailed(error);
    }
}

} // namespace

StockShort::StockShort()
    : Error("库存量不足。")
{
}

void postStockIn(db::Database& db, const StockIn& stockIn)
{
    const qint64 quantity = db::toShortCount(stockIn.quantity);
    const double unitPrice = db::toMoney(stockIn.unitPrice);
    const QString now = db::nowText();

    db::Transaction transaction(db);
    requireSupplier(db, stockIn.supplierId);
    db.run("INSERT INTO 进书记录 (供应商编号, 图书编号, 数量, 单价, 折扣, 金额, 进书日期, 备注) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {stockIn.supplierId, stockIn.titleId, quantity, unitPrice, db::toNumber(stockIn.factor),
            db::toMoney(stockIn.amount), now, stockIn.note});
    changeStock(db, stockIn.titleId, quantity);
    // The table keeps one price a title: a later stock-in overwrites the price and date of the
    // earlier one.
    db.run("INSERT INTO 图书进价表 (图书编号, 进价, 进书日期) VALUES (?1, ?2, ?3) "
           "ON CONFLICT DO UPDATE SET 进价 = ?2, 进书日期 = ?3",
        {stockIn.titleId, unitPrice, now});
    transaction.commit();
}

void postSale(db::Database& db, const Sale& sale)
{
    const qint64 quantity = db::toCount(sale.quantity);

    db::Transaction transaction(db);
    requireMember(db, sale.card);
    db.run(
        "INSERT INTO 售书记录 (图书编号, 数量, 会员卡号, 实际打折, 实收金额, 日期, 备注) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {sale.titleId, quantity, sale.card, db::toNumber(sale.factor), db::toMoney(sale.amount),
            saleDateText(QDate::currentDate()), sale.note});
    changeStock(db, sale.titleId, -quantity);
    HYShengJi(db, sale.card);
    transaction.commit();
}

void postReturn(db::Database& db, const SupplierReturn& supplierReturn)
{
    const auto& [supplierId, titleId, price, quantityText, amount, reason, note] = supplierReturn;
    const qint64 quantity = db::toShortCount(quantityText);

    db::Transaction transaction(db);
    requireSupplier(db, supplierId);
    db.run("INSERT INTO 退货记录 (供应商编号, 图书编号, 进价, 退货数量, 金额, 退货原因, 退货日期, 备注) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {supplierId, titleId, db::toMoney(price), quantity, db::toMoney(amount), reason, db::nowText(), note});
    changeStock(db, titleId, -quantity);
    transaction.commit();
}

bool isFactor(const QString& text)
{
    // A text that is no number gives false, as do "0" and "1.2"; "0.85" and "1" pass.
    const auto factor = db::parseNumber(text);
    return factor && *factor > 0 && *factor <= 1;
}

QString saleDateText(QDate date)
{
    // Month and day have no leading zero, and the full stop ends the day. The statistics match and
    // rank sales by this exact form, so a change here would lose sales from their periods.
    return date.toString(u"yyyy-M-d.");
}

bool hasDelivered(db::Database& db, const QString& supplierId, const QString& titleId)
{
    return db.exists("SELECT 1 FROM 进书记录 WHERE 供应商编号 = ? AND 图书编号 = ?", {supplierId, titleId});
}

std::optional<QString> purchasePrice(db::Database& db, const QString& supplierId, const QString& titleId)
{
    // The comparison is 1 for this supplier's rows and 0 for others, so its own stock-in number 4
    // comes before another's number 9.
    return db.text("SELECT 单价 FROM 进书记录 WHERE 图书编号 = ? ORDER BY 供应商编号 = ? DESC, 流水号 DESC LIMIT 1",
        {titleId, supplierId});
}

bool hasPurchases(db::Database& db, const QString& card)
{
    return db.exists("SELECT 1 FROM 售书记录 WHERE 会员卡号 = ?", {card});
}

} // namespace book
