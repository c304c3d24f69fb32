/*
 * Stores the managers and checks their sign-in. Manager::from turns a row into a Manager by column
 * position, so each query that feeds it selects the same six columns in the same order. The third
 * is either the password's hash or a mask, and this decides what a later comparison can notice:
 * updateManager compares with the hash, removeManager with the mask.
 */
#include "pavrel/data/managers.h"

#include "platform/db/case_folding.h"
#include "platform/db/passwords.h"

namespace pavrel {
namespace {

const QString managerColumns = "MANAGER_ID, MANAGER_NAME, MANAGER_PASS, MANAGER_USER, MANAGER_BOOK, MANAGER_PHOTO";
// The mask is a constant in the query itself, so the hashes are not read for the list.
const QString listedColumns = "MANAGER_ID, MANAGER_NAME, '******', MANAGER_USER, MANAGER_BOOK, MANAGER_PHOTO";

std::optional<Manager> managerOf(db::Database& db, const QString& id, const QString& columns)
{
    const db::Condition byId = db::same("MANAGER_ID", id);
    const auto row = db::keyed(db.all("SELECT " + columns + " FROM 管理员 WHERE " + byId.sql, byId.parameters), id);
    return row ? std::optional(Manager::from(*row)) : std::nullopt;
}

} // namespace

ManagerExists::ManagerExists()
    : Error("该管理员ID已存在")
{
}

Manager Manager::from(const db::Row& row)
{
    // The password is column 2 but the last field, so the order differs from that of the columns.
    return {row.text(0), row.text(1), row.integer(3) != 0, row.integer(4) != 0, row.text(5), row.text(2)};
}

std::optional<Manager> authenticate(db::Database& db, const QString& id, const QString& password)
{
    const auto row = db.first("SELECT " + managerColumns + " FROM 管理员 WHERE MANAGER_ID = ?", {id});
    const bool matches = db::passwordMatches(row ? std::optional(row->text(2)) : std::nullopt, password);
    if (!row || !matches || row->text(0) != id)
        db.requireWhole(); // a damaged index finds no manager, or another
    // The ID is compared once more here, letter for letter, so that "Admin" does not sign in as
    // "admin" whichever row the query brings.
    return row && matches && row->text(0) == id ? std::optional(Manager::from(*row)) : std::nullopt;
}

db::RowList listManagers(db::Database& db)
{
    return {db, {.source = "管理员", .key = {"MANAGER_ID"}, .order = "rowid", .columns = listedColumns}};
}

std::optional<Manager> findManager(db::Database& db, const QString& id)
{
    return managerOf(db, id, managerColumns);
}

void addManager(db::Database& db, const Manager& manager, const QString& password)
{
    // In the write's transaction, so that no other copy can register the ID between the check and the write.
    db::Transaction transaction(db);
    if (db::keyIsTaken(db, "管理员", "MANAGER_ID", manager.id))
        throw ManagerExists();
    db.run("INSERT INTO 管理员 (" + managerColumns + ") VALUES (?, ?, ?, ?, ?, ?)",
        {manager.id, manager.name, db::hashPassword(password), qint64{manager.keepsReaders},
            qint64{manager.keepsBooks}, manager.photoPath});
    transaction.commit();
}

void updateManager(
    db::Database& db, const Manager& shown, const Manager& manager, const std::optional<QString>& newPassword)
{
    // Null stands for "no new password", and coalesce in the statement then keeps the stored hash.
    // An empty text is still a new password and gets hashed.
    const db::Value hash = newPassword ? db::Value(db::hashPassword(*newPassword)) : db::Value();
    db::updateAsShown(db, shown, [&] { return findManager(db, shown.id); },
        "UPDATE 管理员 SET MANAGER_NAME = ?, MANAGER_PASS = coalesce(?, MANAGER_PASS), MANAGER_PHOTO = ? "
        "WHERE MANAGER_ID = ?",
        {manager.name, hash, manager.photoPath, shown.id});
}

void setManagerPassword(db::Database& db, const QString& id, const QString& password)
{
    // Goes by the ID alone, without comparing the stored manager with one shown before.
    db.update("UPDATE 管理员 SET MANAGER_PASS = ? WHERE MANAGER_ID = ?", {db::hashPassword(password), id});
}

void removeManager(db::Database& db, const Manager& shown)
{
    // Read with the list's columns, because `shown` came from the list: a real hash would never
    // equal its mask. A password changed in the meantime therefore does not stop the deletion,
    // while a changed name, right or photo does.
    db::deleteAsShown(db, shown, [&] { return managerOf(db, shown.id, listedColumns); },
        "DELETE FROM 管理员 WHERE MANAGER_ID = ?", {shown.id});
}

} // namespace pavrel
