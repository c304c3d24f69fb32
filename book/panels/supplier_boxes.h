#pragma once

#include "book/data/suppliers.h"
#include "platform/ui/form.h"

namespace book {

/// The boxes that describe a supplier.
struct SupplierBoxes {
    void show(const Supplier& supplier);
    Supplier entered(const QString& id) const;
    /// What a supplier needs before it is stored.
    ui::Rules rules();
    QLayout* layout(const ui::Items& firstLine);

    ui::TextBox TxtDanWei{"TxtDanWei"};
    ui::TextBox TxtDiZhi{"TxtDiZhi"};
    ui::TextBox TxtDianHua{"TxtDianHua"};
    ui::TextBox TxtChuanZhen{"TxtChuanZhen"};
    ui::TextBox TxtMail{"TxtMail"};
    ui::TextBox TxtLianXiRen{"TxtLianXiRen"};
    ui::TextBox TxtWeb{"TxtWeb"};
    ui::MemoBox TxtJianJie{"TxtJianJie", ui::MemoBox::Both};
};

} // namespace book
