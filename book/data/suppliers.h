#pragma once

#include "platform/db/case_folding.h"
#include "platform/db/database.h"

namespace book {

struct Supplier {
    QString id;
    QString name;
    QString address;
    QString web;
    QString contact;
    QString phone;
    QString fax;
    QString email;
    QString description;

    bool operator==(const Supplier&) const = default;
};

/// In the order of registration.
QStringList supplierIds(db::Database& db);
std::optional<Supplier> findSupplier(db::Database& db, const QString& id);
/// Throws db::KeyTaken where a supplier has the ID in some case.
void addSupplier(db::Database& db, const Supplier& supplier);
/// Writes only over the supplier as shown, found by its ID as shown, and returns it as stored. Throws
/// db::RowMissing or db::RowChanged if that is gone.
Supplier updateSupplier(db::Database& db, const Supplier& shown, const Supplier& supplier);

} // namespace book
