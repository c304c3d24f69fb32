#include "book/workspaces/shop_page.h"

#include "platform/ui/application.h"

namespace book {

ShopPage::ShopPage(ui::Form& workspace, Shop& shop, Role role)
    : Page(workspace, shop)
    , m_role(role)
{
    TxtShopName.setFont(ui::scaledFont(12));
    const auto contact = [role](float usualTop, float guestTop) -> Bounds {
        const float top = role == Role::Guest ? guestTop : role == Role::Manager ? usualTop - 120 : usualTop;
        return {.left = 1080, .top = top, .height = 390};
    };
    placement.furnish(Frame5, {{TxtShopName}, {TxtShopJianJie}});
    placement.furnish(Frame6,
        {
            {TxtDianHua, contact(360, 360), {{"电话:", 240}}},
            {TxtShouJi, contact(990, 984), {{"手机:", 240}}},
            {TxtMail, contact(1605, 1608), {{"E-mail:", 240}}},
            {TxtShopWeb, contact(2235, 2232), {{"书店网址:", 240}}},
            {TxtShopDiZhi, contact(2850, 2856), {{"书店地址:", 240}}},
            {TxtLianXiRen, contact(3480, 3480), {{"联系人:", 240}}},
            {TxtQiT, contact(4080, 4080), {{"其他:", 240}}},
        });
    if (role == Role::Manager) {
        placement.furnish(Frame6, {{CmdSet, {.width = 1335, .height = 375}}});
        form.onClick(CmdSet, [this] { save(); });
    } else {
        ui::lockFields({TxtShopName, TxtShopJianJie, TxtDianHua, TxtShouJi, TxtMail, TxtShopWeb, TxtShopDiZhi,
            TxtLianXiRen, TxtQiT});
    }
    placement.furnish(sheet(), {{Frame5}, {Frame6}});
}

void ShopPage::prepare()
{
    const ShopProfile& profile = m_shown.emplace(readShopProfile(shop.db));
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

void ShopPage::arrange(Pass& pass)
{
    pass.halves(Frame5, Frame6);
    const Bounds right = pass.at(Frame6);
    pass.setWidths(
        {TxtDianHua, TxtShouJi, TxtMail, TxtShopWeb, TxtShopDiZhi, TxtLianXiRen, TxtQiT}, right.width - 1300);
    if (m_role == Role::Manager) {
        pass.setHeight(TxtQiT, quotient(right.height, 4) + 130, quotient(right.height, 10));
        pass.putBelow(CmdSet, TxtQiT);
        pass.at(CmdSet).left = quotient(right.width, 3);
        pass.keepInside(TxtQiT, {CmdSet});
    } else {
        pass.setHeight(TxtQiT, quotient(right.height, 3), quotient(right.height, m_role == Role::Seller ? 8 : 7));
        pass.keepInside(TxtQiT);
    }
    const Bounds left = pass.at(Frame5);
    pass.at(TxtShopName) = {120, 360, left.width - 240, 390};
    pass.at(TxtShopJianJie) = {120, 840, left.width - 240, left.height - 950};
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
    const ShopProfile entered{TxtShopName.text(), TxtShopJianJie.text(), TxtDianHua.text(), TxtShouJi.text(),
        TxtMail.text(), TxtShopWeb.text(), TxtShopDiZhi.text(), TxtLianXiRen.text(), TxtQiT.text()};
    form.attempt("数据库错误", [&] {
        ui::Form::storeShown(
            [&] { m_shown = updateShopProfile(shop.db, db::existing(m_shown), entered); }, [this] { prepare(); });
        form.inform("书店简介更新成功！", "书店简介");
    });
}

} // namespace book
