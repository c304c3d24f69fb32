/*
 * Registers, finds and updates suppliers. supplierColumns and valuesOf both follow the order of
 * Supplier's fields, and the reads, the insert and the numbered parameters of the update all
 * depend on that order.
 */
#include "book/data/suppliers.h"

#include "platform/db/case_folding.h"

namespace book {
namespace {

const QString supplierColumns = "供应商编号, 供应商, 地址, 网址, 联系人, 电话, 传真, 电子邮件, 单位简介";

db::Values valuesOf(const Supplier& supplier)
{
    const auto& [id, name, address, web, contact, phone, fax, email, description] = supplier;
    return {id, name, address, web, contact, phone, fax, email, description};
}

} // namespace

QStringList supplierIds(db::Database& db)
{
    return db.texts("SELECT 供应商编号 FROM 供应商 ORDER BY rowid");
}

std::optional<Supplier> findSupplier(db::Database& db, const QString& id)
{
    const db::Condition byId = db::same("供应商编号", id);
    const auto row =
        db::keyed(db.all("SELECT " + supplierColumns + " FROM 供应商 WHERE " + byId.sql, byId.parameters), id);
    return row ? std::optional(row->as<Supplier>()) : std::nullopt;
}

void addSupplier(db::Database& db, const Supplier& supplier)
{
    db::Transaction transaction(db);
    // The check shares the insert's transaction, and throws before anything is written.
    db::requireNewKey(db, "供应商", "供应商编号", supplier.id);
    db.run("INSERT INTO 供应商 (" + supplierColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", valuesOf(supplier));
    transaction.commit();
}

Supplier updateSupplier(db::Database& db, const Supplier& shown, const Supplier& supplier)
{
    Supplier stored = supplier;
    // An update never renames a supplier: an ID changed in `supplier` is replaced by the one
    // shown, which is also ?1 in the WHERE clause.
    stored.id = shown.id;
    db::updateAsShown(
        db, shown, [&] { return findSupplier(db, shown.id); },
        "UPDATE 供应商 SET 供应商 = ?2, 地址 = ?3, 网址 = ?4, 联系人 = ?5, 电话 = ?6, 传真 = ?7, 电子邮件 = ?8, "
        "单位简介 = ?9 WHERE 供应商编号 = ?1",
        valuesOf(stored));
    return stored;
}

} // namespace book
