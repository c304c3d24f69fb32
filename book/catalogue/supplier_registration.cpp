/*
 * Registers suppliers under IDs that are not yet taken. Both saving buttons run the same save()
 * and differ only in the step handed to it: emptying the boxes for the next supplier, or going
 * back to the choice of supplier.
 */
#include "book/catalogue/supplier_registration.h"

#include "book/catalogue/stock_in_supplier.h"

namespace book {

FrmDJGYS::FrmDJGYS(Shop& shop)
    : ShopDialog(shop, "FrmDJGYS", "供应商情况登记", EndProgram)
{
    setContent(ui::column({
        m_boxes.layout({"供应商编号：", TxtBianHao, ui::stretch}),
        ui::buttonRow({CmdSaveContinue, CmdSaveReturn, CmdReturn}),
    }));
    const auto goBack = [this, &shop] { continueWith<FrmGYS>(shop); };
    onClick(CmdSaveContinue, [this] { save([this] { startNext(); }); });
    onClick(CmdSaveReturn, [this, goBack] { save(goBack); });
    setCloseButton(CmdReturn, goBack);
}

void FrmDJGYS::save(const ui::Handler& afterwards)
{
    if (!check("供应商登记", ui::Rules{requiredId(TxtBianHao, "请输入供应商编号！")} + m_boxes.rules()))
        return;
    if (checkGYSID(*this, shop(), TxtBianHao.text()))
        return refuseText(TxtBianHao, {"供应商编号不唯一，请另选一个！", "供应商登记"});
    attempt({"更新数据库失败!", "数据库出错"}, [&] {
        try {
            addSupplier(db(), m_boxes.entered(TxtBianHao.text()));
        } catch (const db::KeyTaken&) { // by another copy of the program, since the window looked
            // Leaves only the lambda, which skips the success message and afterwards().
            return refuseText(TxtBianHao, {"供应商编号不唯一，请另选一个！", "供应商登记"});
        }
        inform("供应商情况登记成功！", "登记成功");
        // Runs only after a successful insert, so a refusal or a failure keeps the entries for
        // another try.
        afterwards();
    });
}

void FrmDJGYS::startNext()
{
    m_boxes.show({});
    TxtBianHao.clear();
    TxtBianHao.setFocus();
}

} // namespace book
