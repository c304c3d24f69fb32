/*
 * Lets the user choose the supplier of a stock-in, register a new one or correct the one on
 * display, then leads on to choosing a title.
 */
#include "book/catalogue/stock_in_supplier.h"

#include "book/catalogue/stock_in_title.h"
#include "book/catalogue/supplier_registration.h"

namespace book {

FrmGYS::FrmGYS(Shop& shop)
    : SupplierStep(shop, "FrmGYS", "新书入库   选择供应商")
{
    layOut({CmdNewGYS, CmdSelect, CmdUpdate, CmdClose});
    buttonsNeedingSuppliers.append(&CmdUpdate);
    onClick(CmdNewGYS, [this, &shop] { continueWith<FrmDJGYS>(shop); });
    onClick(CmdUpdate, [this] { correct(); });
}

void FrmGYS::goOn()
{
    continueWith<FrmBook>(shop());
}

void FrmGYS::correct()
{
    if (!shown)
        return refuse(ComboDanWei, {"请选择供应商！", "选择供应商"});
    if (!ask("你确定要修改当前记录吗？", "确认更新") || !check("供应商资料修改", boxes.rules()))
        return;
    // The ID is taken from the shown record, so a correction cannot change it.
    const auto store = [this] { shown = updateSupplier(db(), *shown, boxes.entered(shown->id)); };
    const auto showAgain = [this] {
        // An assignment, not a comparison: if the supplier is gone, `shown` becomes empty and the
        // next correction is refused.
        if ((shown = findSupplier(db(), shown->id)))
            boxes.show(*shown);
    };
    if (attempt({"更新数据库失败!", "数据库出错"}, [&] { storeShown(store, showAgain); }))
        inform("供应商资料修改成功！", "供应商资料修改");
}

} // namespace book
