/*
 * Declares the dialog for entering new suppliers; save() is given the step that follows a
 * successful save, so one method serves both saving buttons.
 */
#pragma once

#include "book/panels/shop_dialog.h"
#include "book/panels/supplier_boxes.h"

namespace book {

/// Registers suppliers.
class FrmDJGYS : public ShopDialog {
    Q_OBJECT

public:
    explicit FrmDJGYS(Shop& shop);

private:
    void save(const ui::Handler& afterwards);
    void startNext();

    ui::IdBox TxtBianHao{"TxtBianHao"};
    SupplierBoxes m_boxes;
    ui::Button CmdSaveContinue{"CmdSaveContinue", "保存并继续(&S)"};
    ui::Button CmdSaveReturn{"CmdSaveReturn", "保存并返回(&D)"};
    ui::Button CmdReturn{"CmdReturn", "返回(&C)"};
};

} // namespace book
