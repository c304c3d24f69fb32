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
};

ShopProfile readShopProfile(db::Database& db);
void updateShopProfile(db::Database& db, const ShopProfile& profile);

} // namespace book
