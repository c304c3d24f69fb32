#pragma once

#include "book/panels/shop_dialog.h"
#include "book/panels/supplier_boxes.h"

namespace book {

/// The first step of a stock-in and of a return: choosing the supplier.
class SupplierStep : public ShopDialog {
    Q_OBJECT

protected:
    SupplierStep(Shop& shop, const QString& name, const QString& caption);

    void layOut(const ui::Items& buttons);
    /// The supplier is in the selection state.
    virtual void goOn() = 0;

    void activated() override;
    /// The supplier last picked from the list, as the boxes showed it. None after a pick that failed.
    std::optional<Supplier> shown;

    ui::ListBox ComboDanWei{"ComboDanWei", "请选择供应商"};
    SupplierBoxes boxes;
    ui::Button CmdSelect{"CmdSelect", "选中供应商(&G)"};
    ui::Button CmdClose{"CmdClose", "关闭(&C)"};
    QWidgetList buttonsNeedingSuppliers{&CmdSelect};

private:
    void loadRows() override;
    void showPicked();
    void choose();

    QStringList m_ids;
};

/// The supplier with this ID, by the existence check.
std::optional<Supplier> checkGYSID(ui::Form& form, const Shop& shop, const QString& id);

} // namespace book
