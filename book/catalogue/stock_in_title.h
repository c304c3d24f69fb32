/*
 * Declares the dialog that picks a title by category; the cascade drives the list of IDs, and a
 * picked ID fills the title boxes.
 */
#pragma once

#include "book/catalogue/category_cascade.h"
#include "book/panels/shop_dialog.h"
#include "book/panels/title_boxes.h"

namespace book {

/// Stock-in, second step: choosing the title.
class FrmBook : public ShopDialog {
    Q_OBJECT

public:
    explicit FrmBook(Shop& shop);

private:
    void activated() override;
    void listTitles(const std::optional<QString>& categoryId);
    void showPicked();
    void choose();
    std::optional<Title> checkGYSID(const QString& id);

    // Its callback fills ComboPinZhong, which is constructed later, so the first refill waits for
    // activated().
    CategoryCascade m_cascade;
    ui::ListBox ComboPinZhong{"ComboPinZhong", "请选择品种"};
    TitleBoxes m_boxes;
    ui::Button CmdNewGYS{"CmdNewGYS", "添加品种(&N)"};
    ui::Button CmdLei{"CmdLei", "添加类别(&L)"};
    ui::Button CmdSelect{"CmdSelect", "选中该品种(&G)"};
    ui::Button CmdUpdate{"CmdUpdate", "修改资料(&U)"};
    ui::Button CmdClose{"CmdClose", "关闭(&C)"};
};

} // namespace book
