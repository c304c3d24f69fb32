#include "book/workspaces/shop_page.h"

#include "book/data/shop_profile.h"
#include "platform/ui/application.h"

namespace book {

ShopPage::ShopPage(ui::Form& workspace, Shop& shop, Access access)
    : Page(workspace, shop)
{
    TxtShopName.setFont(ui::scaledFont(12));
    furnish(Frame5, {&TxtShopName, &TxtShopJianJie});
    furnish(Frame6, {&TxtDianHua, &TxtShouJi, &TxtMail, &TxtShopWeb, &TxtShopDiZhi, &TxtLianXiRen, &TxtQiT});
    if (access == Editable) {
        furnish(Frame6, {&CmdSet});
        form.onClick(CmdSet, [this] { save(); });
    } else {
        ui::lockFields({TxtShopName, TxtShopJianJie, TxtDianHua, TxtShouJi, TxtMail, TxtShopWeb, TxtShopDiZhi,
            TxtLianXiRen, TxtQiT});
    }
    furnish(*this, {&Frame5, &Frame6});
}

void ShopPage::prepare()
{
    const ShopProfile profile = readShopProfile(shop.db);
    TxtShopName.setText(profile.name);
    TxtShopJianJie.setText(profile.description);
    TxtDianHua.setText(profile.phone);
    TxtShouJi.setText(profile.mobile);
    TxtMail.setText(profile.email);
    TxtLianXiRen.setText(profile.contact);
    TxtShopDiZhi.setText(profile.address);
    TxtShopWeb.setText(profile.web);
    TxtQiT.setText(profile.note);
}

void ShopPage::save()
{
    const ui::Rules rules{
        required(TxtShopName, "请输入您的书店名称！"),
        required(TxtShopJianJie, "请输入您的书店简介！"),
        required(TxtDianHua, "请输入您的电话！"),
        orElse(TxtShouJi, "无"),
        orElse(TxtMail, "无"),
        required(TxtLianXiRen, "请输入书店的联系人！"),
        required(TxtShopDiZhi, "请输入您的书店地址！"),
        orElse(TxtShopWeb, "无"),
        orElse(TxtQiT, "无"),
    };
    if (!form.check("书店简介", rules))
        return;
    form.attempt("数据库错误", [this] {
        updateShopProfile(shop.db,
            {TxtShopName.text(), TxtShopJianJie.text(), TxtDianHua.text(), TxtShouJi.text(), TxtMail.text(),
                TxtShopWeb.text(), TxtShopDiZhi.text(), TxtLianXiRen.text(), TxtQiT.text()});
        form.inform("书店简介更新成功！", "书店简介");
    });
}

} // namespace book
