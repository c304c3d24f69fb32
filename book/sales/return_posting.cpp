#include "book/sales/return_posting.h"

#include "book/data/postings.h"
#include "platform/db/numbers.h"

namespace book {

FrmTHGYS::FrmTHGYS(Shop& shop)
    : ShopDialog(shop, "FrmTHGYS", "办理退货", EndProgram)
{
    setContent(ui::row({
        ui::table({
            {"供应商：", TxtGYS},
            {"品种：", TxtBook},
            {"进价：", TxtJinJia},
            {"数量：", TxtShuLiang},
            {"金额：", TxtJinE},
            {"退货原因：", TxtYuanYin},
            {"备注信息：", TxtMemo},
        }),
        ui::column({CmdOK, CmdCancel, ui::stretch}),
    }));
    TxtBook.setColumns(30);
    ui::lockFields({TxtGYS, TxtBook, TxtJinJia});
    filterKeys(TxtShuLiang, ui::KeySet::Quantity, {"图书数量填写错误!", "填写错误"});
    filterKeys(TxtJinE, ui::KeySet::Price, {"退货金额填写错误!", "填写错误"});

    onLeave(TxtShuLiang, [this] { proposeAmount(); });
    onClick(CmdOK, [this] { post(); });
    setCloseButton(CmdCancel);
}

void FrmTHGYS::activated()
{
    TxtGYS.setText(shop().GYSName);
    TxtBook.setText(shop().BookName);
    TxtJinJia.setText(GetJinJia(shop().BookID));
}

void FrmTHGYS::proposeAmount()
{
    if (const auto amount = db::productText({TxtShuLiang.text(), TxtJinJia.text()}))
        TxtJinE.setText(*amount);
}

bool FrmTHGYS::stockSuffices()
{
    const auto stock = stockOf(db(), shop().BookID);
    if (!stock)
        throw TitleMissing();
    if (*stock >= db::toShortCount(TxtShuLiang.text()))
        return true;
    refuseText(TxtShuLiang, {"库存不足，没有足够的图书可以退回！", "库存不足"});
    return false;
}

bool FrmTHGYS::isComplete()
{
    const ui::Rules quantity{
        required(TxtShuLiang, "请填写退货的数量."),
        valid(TxtShuLiang, db::isShortCount, "图书数量填写错误!"),
    };
    const ui::Rules rest{
        meets(
            TxtShuLiang, [this] { return !TxtJinJia.isEmpty(); }, "图书进价信息丢失，无法完成退货操作！"),
        required(TxtJinE, "请填写退货金额."),
        money(TxtJinE, "退货金额填写错误!", "退货金额超出了一次退货可以记录的范围!\n金额必须小于 1000000000."),
        required(TxtYuanYin, "请填写退货原因."),
        orElse(TxtMemo, "无"),
    };
    return check("办理退货", quantity) && stockSuffices() && check("办理退货", rest);
}

void FrmTHGYS::post()
{
    try {
        if (!isComplete() || !confirm("确定入帐吗?", "确认入帐"))
            return;
        const ui::Disabled busy(CmdOK);
        const ui::WaitCursor wait;
        postReturn(db(),
            {shop().GYSID, shop().BookID, TxtJinJia.text(), TxtShuLiang.text(), TxtJinE.text(), TxtYuanYin.text(),
                TxtMemo.text()});
    } catch (const TitleMissing&) {
        return warn("数据丢失，清重试！", "办理退货");
    } catch (const SupplierMissing&) {
        return warn("该供应商不存在，请先选择或登记！", "选择供应商");
    } catch (const StockShort&) {
        return refuseText(TxtShuLiang, {"库存不足，没有足够的图书可以退回！", "库存不足"});
    } catch (const db::Error& error) {
        return fail({"更新数据库失败!无法完成退货操作!", "更新失败"}, error);
    }
    inform("本次退货操作成功!", "操作成功");
    close();
}

QString FrmTHGYS::GetJinJia(const QString& titleId)
{
    std::optional<QString> price;
    attempt({"找不到该品种的进价！", "检索数据库出错"}, [&] {
        price = purchasePrice(db(), shop().GYSID, titleId);
        if (!price)
            warn("数据丢失，清重试！", "办理退货");
    });
    return price.value_or(QString());
}

} // namespace book
