#include "book/panels/supplier_boxes.h"

namespace book {

void SupplierBoxes::show(const Supplier& supplier)
{
    TxtDanWei.setText(supplier.name);
    TxtDiZhi.setText(supplier.address);
    TxtWeb.setText(supplier.web);
    TxtLianXiRen.setText(supplier.contact);
    TxtDianHua.setText(supplier.phone);
    TxtChuanZhen.setText(supplier.fax);
    TxtMail.setText(supplier.email);
    TxtJianJie.setText(supplier.description);
}

Supplier SupplierBoxes::entered(const QString& id) const
{
    return {id, TxtDanWei.text(), TxtDiZhi.text(), TxtWeb.text(), TxtLianXiRen.text(), TxtDianHua.text(),
        TxtChuanZhen.text(), TxtMail.text(), TxtJianJie.text()};
}

ui::Rules SupplierBoxes::rules()
{
    return {
        required(TxtDanWei, "请输入单位名称！"),
        required(TxtDiZhi, "请输入供应商联系地址！"),
        required(TxtDianHua, "请输入供应商联系电话！"),
        orElse(TxtChuanZhen, "未知"),
        orElse(TxtMail, "无"),
        required(TxtLianXiRen, "请输入联系人姓名！"),
        orElse(TxtWeb, "无"),
        orElse(TxtJianJie, "无"),
    };
}

QLayout* SupplierBoxes::layout(const ui::Items& firstLine)
{
    TxtMail.setColumns(18);
    return ui::table({
        firstLine,
        {"单位名称：", TxtDanWei},
        {"单位地址：", TxtDiZhi},
        {"电话：", TxtDianHua, "传真：", TxtChuanZhen},
        {"E-mail：", TxtMail, "联系人：", TxtLianXiRen},
        {"单位主页：", TxtWeb},
        {"单位简介：", TxtJianJie},
    });
}

} // namespace book
