#pragma once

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
};

/// In the order of registration.
QStringList supplierIds(db::Database& db);
std::optional<Supplier> findSupplier(db::Database& db, const QString& id);
void addSupplier(db::Database& db, const Supplier& supplier);
void updateSupplier(db::Database& db, const Supplier& supplier);

} // namespace book
