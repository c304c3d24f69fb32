/*
 * Leads a return from the supplier to a title that this supplier has delivered, then on to the
 * posting dialog, with both choices carried in the shared Shop.
 */
#include "book/sales/return_steps.h"

#include "book/data/postings.h"
#include "book/sales/return_posting.h"

namespace book {

FrmTuiHuo::FrmTuiHuo(Shop& shop)
    : SupplierStep(shop, "FrmTuiHuo", "办理退货  选择供应商")
{
    layOut({CmdSelect, CmdClose});
}

void FrmTuiHuo::goOn()
{
    continueWith<FrmTHBook>(shop());
}

FrmTHBook::FrmTHBook(Shop& shop)
    : TitleStep(shop, "FrmTHBook", "办理退货  选择品种")
{
}

void FrmTHBook::goOn()
{
    if (checkBook(shop().BookID))
        continueWith<FrmTHGYS>(shop());
    else
        refuseText(TxtBianHao, {"所选供应商没有该品种的相关进书记录！", "没有进货记录"});
}

bool FrmTHBook::checkBook(const QString& id)
{
    try {
        return hasDelivered(db(), shop().GYSID, id);
    } catch (const db::Error& error) {
        warn("检索失败！" + error.description(), "检索错误");
        // Ends the step here, since a false answer would add the no-delivery refusal to the
        // message.
        throw ui::Shown();
    }
}

} // namespace book
