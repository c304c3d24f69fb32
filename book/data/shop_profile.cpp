/*
 * Reads and updates the shop's own details, which are the row of 书店简介 with the lowest rowid.
 */
#include "book/data/shop_profile.h"

namespace book {

namespace {

std::optional<ShopProfile> findShopProfile(db::Database& db)
{
    return db.find<ShopProfile>(
        "SELECT 书店名称, 书店简介, 电话, 手机, 电子邮件, 网址, 地址, 联系人, 备注 FROM 书店简介 ORDER BY rowid");
}

} // namespace

ShopProfile readShopProfile(db::Database& db)
{
    return db::existing(findShopProfile(db));
}

ShopProfile updateShopProfile(db::Database& db, const ShopProfile& shown, const ShopProfile& profile)
{
    const auto& [name, description, phone, mobile, email, web, address, contact, note] = profile;
    // The subquery picks the same row that findShopProfile reads first. Without it, further rows
    // in the table would be overwritten as well.
    db::updateAsShown(db, shown, [&] { return findShopProfile(db); },
        "UPDATE 书店简介 SET 书店名称 = ?, 书店简介 = ?, 电话 = ?, 手机 = ?, 电子邮件 = ?, 网址 = ?, 地址 = ?, "
        "联系人 = ?, 备注 = ? WHERE rowid = (SELECT min(rowid) FROM 书店简介)",
        {name, description, phone, mobile, email, web, address, contact, note});
    return profile;
}

} // namespace book
