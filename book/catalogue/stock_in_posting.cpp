/*
 * Takes the quantity, price, discount and paid amount for the supplier and title already held by
 * the shop, and posts them as one stock-in. Leaving one of the first three boxes renews the
 * proposed amount, and entering the amount box makes the proposal. The OK button runs the checks,
 * asks for confirmation and posts, in that order. After a successful posting the dialog closes;
 * after a failure it stays open.
 */
#include "book/catalogue/stock_in_posting.h"

#include "book/data/postings.h"
#include "platform/db/numbers.h"

namespace book {

FrmBookDengJi::FrmBookDengJi(Shop& shop)
    : ShopDialog(shop, "FrmBookDengJi", "新书入库", EndProgram)
{
    setContent(ui::row({
        ui::table({
            {"供应商：", TxtGYS},
            {"品种：", TxtBook},
            {"数量：", TxtShuLiang},
            {"单价：", TxtDanJia},
            {"折扣：", TxtZheKou},
            {"金额：", TxtJinE},
            {"备注：", TxtMemo},
        }),
        ui::column({CmdOK, CmdCancel, ui::stretch}),
    }));
    TxtBook.setColumns(30);
    ui::lockFields({TxtGYS, TxtBook});
    filterKeys(TxtShuLiang, ui::KeySet::Quantity, {"图书数量填写错误!", "填写错误"});
    filterKeys(TxtDanJia, ui::KeySet::Price, {"图书单价填写错误!", "填写错误"});
    filterKeys(TxtZheKou, ui::KeySet::Price, {"图书折扣填写错误!", "填写错误"});
    filterKeys(TxtJinE, ui::KeySet::Price, {"进货金额填写错误!", "填写错误"});

    for (ui::TextBox* box : {&TxtShuLiang, &TxtDanJia, &TxtZheKou})
        onLeave(*box, [this] { m_amount.renew(); });
    onEnter(TxtJinE, [this] { proposeAmount(); });
    onClick(CmdOK, [this] { post(); });
    setCloseButton(CmdCancel);
}

void FrmBookDengJi::activated()
{
    TxtGYS.setText(shop().GYSName);
    TxtBook.setText(shop().BookName);
}

void FrmBookDengJi::proposeAmount()
{
    // A discount that is a number but no valid factor, such as 85 where 0 to 1 is asked for, is
    // refused before an amount is proposed from it.
    if (db::parseNumber(TxtZheKou.text()) && !isFactor(TxtZheKou.text()))
        return refuse(TxtZheKou, {"图书折扣填写错误，请在 0 与 1 之间选择！", "填写错误"});
    m_amount.make();
}

bool FrmBookDengJi::isComplete()
{
    // An empty discount is refused rather than read as none: the message asks for 1, which leaves
    // price times quantity unchanged.
    return check("新书入库",
        {
            required(TxtShuLiang, "请填写进书的数量."),
            valid(TxtShuLiang, db::isShortCount, "图书数量填写错误!"),
            required(TxtDanJia, "请填写进书的单价."),
            money(TxtDanJia, "图书单价填写错误!", "图书单价超出了可以记录的范围!\n单价必须小于 1000000000."),
            required(TxtZheKou, "请填写进书的折扣,没有折扣请填 1 ."),
            valid(TxtZheKou, isFactor, "进书折扣填写错误,请在  0 与 1  之间选择."),
            required(TxtJinE, "请填写进书实际支付的金额."),
            money(TxtJinE, "进货金额填写错误!", "进货金额超出了一次入库可以记录的范围!\n金额必须小于 1000000000."),
            orElse(TxtMemo, "无"),
        });
}

void FrmBookDengJi::post()
{
    try {
        if (!isComplete() || !confirm("确定入帐吗?", "确认入帐"))
            return;
        const ui::WaitCursor wait;
        // The IDs come from the shop, since the two locked boxes hold only names.
        postStockIn(db(),
            {shop().GYSID, shop().BookID, TxtShuLiang.text(), TxtDanJia.text(), TxtZheKou.text(), TxtJinE.text(),
                TxtMemo.text()});
    } catch (const TitleMissing&) {
        return warn("图书资料丢失，请与程序员联系！", "新书入库");
    } catch (const SupplierMissing&) {
        return warn("该供应商不存在，请先选择或登记！", "选择供应商");
    } catch (const db::Error& error) {
        return fail({"更新数据库失败!无法完成入库操作!", "更新失败"}, error);
    }
    // Each handler above returns, so this point is reached only after a posting that threw
    // nothing.
    inform("本次入帐操作成功!", "操作成功");
    close();
}

} // namespace book
