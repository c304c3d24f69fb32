#pragma once

#include "book/workspaces/page.h"

namespace book {

/// The shop's profile.
class ShopPage : public Page {
    Q_OBJECT

public:
    enum Access { ReadOnly, Editable };

    ShopPage(ui::Form& workspace, Shop& shop, Access access);

    void prepare() override;

private:
    void save();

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
