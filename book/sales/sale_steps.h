#pragma once

#include "book/panels/profile_boxes.h"
#include "book/sales/title_step.h"

namespace book {

/// Sale, first step: the title.
class FrmBookSell : public TitleStep {
    Q_OBJECT

public:
    explicit FrmBookSell(Shop& shop);

private:
    void goOn() override;
};

/// Sale, second step: the customer.
class FrmHuiYuan : public ShopDialog {
    Q_OBJECT

public:
    explicit FrmHuiYuan(Shop& shop);

private:
    /// The member whose card the box holds; nothing after a refusal.
    std::optional<Person> namedMember();
    void showNamed();
    void choose();

    ui::IdBox TxtCard{"TxtCard"};
    ui::TextBox TxtDengJi{"TxtDengJi"};
    ProfileBoxes m_boxes;
    ui::Button CmdRegMe{"CmdRegMe", "选中该会员(&D)"};
    ui::Button CmdClose{"CmdClose", "取消(&C)"};
};

} // namespace book
