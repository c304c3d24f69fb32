#pragma once

#include "platform/db/database.h"

#include <QDate>

// The three postings that move stock and money. Each takes its numbers as they were typed, and stores all of
// its writes or none.
namespace book {

struct StockIn {
    QString supplierId;
    QString titleId;
    QString quantity;
    QString unitPrice;
    QString factor;
    QString amount;
    QString note;
};

struct Sale {
    QString titleId;
    QString quantity;
    QString card;
    QString factor;
    QString amount;
    QString note;
};

struct SupplierReturn {
    QString supplierId;
    QString titleId;
    QString purchasePrice;
    QString quantity;
    QString amount;
    QString reason;
    QString note;
};

// What may have gone since the clerk chose it, in another copy of the program.
struct TitleMissing : db::RowMissing {};
struct MemberMissing : db::RowMissing {};
struct SupplierMissing : db::RowMissing {};

/// The stock has fallen below the quantity since it was checked.
struct StockShort : db::Error {
    StockShort();
};

struct LevelUpdateFailed : db::Error {
    explicit LevelUpdateFailed(const db::Error& cause)
        : Error(cause)
    {
    }
};

/// Records it, raises the stock and keeps the unit price as the title's purchase price.
void postStockIn(db::Database& db, const StockIn& stockIn);
/// Records it, lowers the stock and sets a member's level anew.
void postSale(db::Database& db, const Sale& sale);
/// Records it and lowers the stock.
void postReturn(db::Database& db, const SupplierReturn& supplierReturn);

/// Whether a text is a discount factor, in (0, 1].
bool isFactor(const QString& text);
/// As sales store their date: "2006-9-5."
QString saleDateText(QDate date);

bool hasDelivered(db::Database& db, const QString& supplierId, const QString& titleId);
/// The unit price of this supplier's latest stock-in of the title, or failing that of anyone's.
std::optional<QString> purchasePrice(db::Database& db, const QString& supplierId, const QString& titleId);
bool hasPurchases(db::Database& db, const QString& card);

} // namespace book
