/*
 * Declares the dialog for adding a book category under a parent picked from a list; one saving
 * button is labelled for going on with another category, the other for returning.
 */
#pragma once

#include "book/panels/shop_dialog.h"

namespace book {

/// Creates categories.
class FrmNewLei : public ShopDialog {
    Q_OBJECT

public:
    explicit FrmNewLei(Shop& shop);

private:
    void activated() override;
    void verifyPickedParent();
    void save(const ui::Handler& afterwards);
    void startNext();
    bool checkGYSID(const QString& id);

    ui::IdBox TxtBianHao{"TxtBianHao"};
    ui::TextBox TxtLeiBie{"TxtLeiBie"};
    ui::ListBox ComboFuLei{"ComboFuLei", "选择父类"};
    ui::Button CmdNewGYS{"CmdNewGYS", "保存并继续(&N)"};
    ui::Button CmdLei{"CmdLei", "保存并返回(&R)"};
    ui::Button CmdClose{"CmdClose", "返回(&C)"};
};

} // namespace book
