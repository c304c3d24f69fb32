#include "book/panels/supplier_step.h"

namespace book {

SupplierStep::SupplierStep(Shop& shop, const QString& name, const QString& caption)
    : ShopDialog(shop, name, caption, EndProgram)
{
    ComboDanWei.holdIds();
    onPick(ComboDanWei, [this] { showPicked(); });
    onClick(CmdSelect, [this] { choose(); });
    setCancelButton(CmdClose);
}

void SupplierStep::layOut(const ui::Items& buttons)
{
    setContent(ui::column({
        ui::group("选择供应商", boxes.layout({"选择供应商：", ComboDanWei, ui::stretch})),
        ui::group("信息管理", ui::buttonRow(buttons)),
    }));
}

void SupplierStep::loadRows()
{
    m_ids = supplierIds(db());
}

void SupplierStep::activated()
{
    ComboDanWei.offer(m_ids);
    if (!m_ids.isEmpty())
        return;
    warn("目前没有供应商，请先登记供应商情况！", "没有记录");
    for (QWidget* button : std::as_const(buttonsNeedingSuppliers))
        button->setEnabled(false);
}

void SupplierStep::showPicked()
{
    if (ComboDanWei.isEmpty())
        return;
    shown.reset();
    attempt({"检索数据库失败!", "数据库出错"}, [this] {
        const Supplier supplier = db::existing(findSupplier(db(), ComboDanWei.text()));
        boxes.show(supplier);
        shown = supplier;
    });
}

void SupplierStep::choose()
{
    if (!check("选择供应商", {required(ComboDanWei, "请选择供应商！")}))
        return;
    const auto supplier = checkGYSID(*this, shop(), ComboDanWei.text());
    if (!supplier)
        return refuse(ComboDanWei, {"该供应商不存在，请先选择或登记！", "选择供应商"});
    shop().GYSID = supplier->id;
    shop().GYSName = supplier->name;
    goOn();
}

std::optional<Supplier> checkGYSID(ui::Form& form, const Shop& shop, const QString& id)
{
    return existenceCheck(form, shop, "供应商登记", findSupplier, id);
}

} // namespace book
