#pragma once

#include "platform/db/row_list.h"

namespace pavrel {

/// Another manager has the ID, written in any case, by now.
struct ManagerExists : db::Error {
    ManagerExists();
};

/// The manager who keeps the other managers.
inline const QString administratorId = "admin";

struct Manager {
    static Manager from(const db::Row& row);

    QString id;
    QString name;
    bool keepsReaders = false;
    bool keepsBooks = false;
    QString photoPath;
    QString password; ///< as read: the stored hash, or the list's mask in its place

    bool operator==(const Manager&) const = default;
};

/// The ID must match exactly; the password's letter case does not count. Where it fails, it first throws any
/// damage that the check of the whole file finds.
std::optional<Manager> authenticate(db::Database& db, const QString& id, const QString& password);
/// With a mask of fixed length in place of each password.
db::RowList listManagers(db::Database& db);
/// As stored, with the password's hash.
std::optional<Manager> findManager(db::Database& db, const QString& id);

/// Throws ManagerExists.
void addManager(db::Database& db, const Manager& manager, const QString& password);
/// Writes only over the manager as found, password included, and throws db::RowMissing or db::RowChanged if that
/// is gone. The rights stay as they were registered. Without a new password the stored one stays too.
void updateManager(
    db::Database& db, const Manager& shown, const Manager& manager, const std::optional<QString>& newPassword);
void setManagerPassword(db::Database& db, const QString& id, const QString& password);
/// Deletes the manager as the list showed it. Throws db::RowMissing or db::RowChanged if the manager is gone or
/// changed.
void removeManager(db::Database& db, const Manager& shown);

} // namespace pavrel
