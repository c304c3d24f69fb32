#pragma once

#include "book/data/accounts.h"
#include "book/data/shop_profile.h"
#include "book/workspaces/page.h"

namespace book {

/// The shop's profile, which only the manager can change.
class ShopPage : public Page {
    Q_OBJECT

public:
    ShopPage(ui::Form& workspace, Shop& shop, Role role);

    void prepare() override;

private:
    void arrange(Pass& pass) override;
    void save();

    Role m_role;
    std::optional<ShopProfile> m_shown;
    ui::Group Frame5{"书店简介", "Frame5"};
    ui::TextBox TxtShopName{"TxtShopName"};
    ui::MemoBox TxtShopJianJie{"TxtShopJianJie", ui::MemoBox::Both};
    ui::Group Frame6{"联系方式", "Frame6"};
    ui::TextBox TxtDianHua{"TxtDianHua"};
    ui::TextBox TxtShouJi{"TxtShouJi"};
    ui::TextBox TxtMail{"TxtMail"};
    ui::TextBox TxtShopWeb{"TxtShopWeb"};
    ui::TextBox TxtShopDiZhi{"TxtShopDiZhi"};
    ui::TextBox TxtLianXiRen{"TxtLianXiRen"};
    ui::MemoBox TxtQiT{"TxtQiT", ui::MemoBox::Vertical};
    ui::Button CmdSet{"CmdSet", "确认更新(&U)"};
};

} // namespace book
