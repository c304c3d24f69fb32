#include "book/data/shop_profile.h"

namespace book {

ShopProfile readShopProfile(db::Database& db)
{
    return db::existing(db.find<ShopProfile>(
        "SELECT 书店名称, 书店简介, 电话, 手机, 电子邮件, 网址, 地址, 联系人, 备注 FROM 书店简介 ORDER BY rowid"));
}

void updateShopProfile(db::Database& db, const ShopProfile& profile)
{
    const auto& [name, description, phone, mobile, email, web, address, contact, note] = profile;
    db.update(
        "UPDATE 书店简介 SET 书店名称 = ?, 书店简介 = ?, 电话 = ?, 手机 = ?, 电子邮件 = ?, 网址 = ?, 地址 = ?, "
        "联系人 = ?, 备注 = ? WHERE rowid = (SELECT min(rowid) FROM 书店简介)",
        {name, description, phone, mobile, email, web, address, contact, note});
}

} // namespace book
