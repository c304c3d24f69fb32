#pragma once

#include "platform/db/database.h"

namespace book {

struct ShopProfile {
    QString name;
    QString description;
    QString phone;
    QString mobile;
    QString email;
    QString web;
    QString address;
    QString contact;
    QString note;

    bool operator==(const ShopProfile&) const = default;
};

ShopProfile readShopProfile(db::Database& db);
/// Writes only over the profile as shown, and returns it as stored. Throws db::RowMissing or db::RowChanged if
/// that is gone.
ShopProfile updateShopProfile(db::Database& db, const ShopProfile& shown, const ShopProfile& profile);

} // namespace book
