/*
 * Completes a sale: shows the title and member held in the shared Shop, takes quantity, factor and
 * amount, and posts them. Activation fills the locked boxes, and the two proposals fill the due
 * and received amounts as the user leaves the quantity or factor box. Posting runs the checks,
 * asks for confirmation and only then writes; a failure is reported and leaves the dialog open,
 * while success closes it.
 */
#include "book/sales/sale_posting.h"

#include "book/data/policy.h"
#include "book/data/postings.h"
#include "platform/db/numbers.h"

namespace book {

FrmSell::FrmSell(Shop& shop)
    : ShopDialog(shop, "FrmSell", "图书销售", StayOpen)
{
    setContent(ui::row({
        ui::table({
            {"书名：", TxtShuMing},
            {"定价：", TxtDingJia},
            {"数量*：", TxtShuLiang},
            {"会员姓名：", TxtHYXingMing},
            {"会员等级：", TxtHYDengJi},
            {"会员优惠：", TxtYouHui},
            {"实际优惠*：", TxtZheKou},
            {"应收金额：", TxtJinE},
            {"实收金额*：", TxtSJJinE},
            {"原因或其他：", TxtMemo},
        }),
        ui::column({CmdOK, CmdCancel, ui::stretch}),
    }));
    TxtShuMing.setColumns(30);
    ui::lockFields({TxtShuMing, TxtDingJia, TxtHYXingMing, TxtHYDengJi, TxtYouHui, TxtJinE});
    filterKeys(TxtShuLiang, ui::KeySet::Quantity, {"图书数量填写错误!", "填写错误"});
    filterKeys(TxtZheKou, ui::KeySet::Price, {"图书优惠打折率填写错误!", "填写错误"});
    filterKeys(TxtSJJinE, ui::KeySet::Price, {"图书金额填写错误!", "填写错误"});

    // Both amounts depend on the quantity, while the factor the user types enters only the
    // received one, so leaving that box touches m_received alone.
    onLeave(TxtShuLiang, [this] {
        m_due.make();
        m_received.renew();
    });
    onLeave(TxtZheKou, [this] { m_received.make(); });
    onClick(CmdOK, [this] { post(); });
    setCancelButton(CmdCancel);
}

void FrmSell::activated()
{
    TxtShuMing.setText(shop().BookName);
    TxtHYXingMing.setText(shop().HYName);
    TxtHYDengJi.setText(shop().HYDengJi);
    TxtDingJia.setText(shop().BookDingJia);
    TxtYouHui.setText(GetHYDaZhe(shop().HYDengJi));
}

bool FrmSell::stockSuffices()
{
    const qint64 stock = GetKuCun(shop().BookID);
    // With a stock of 0 and a quantity of 0 the comparison alone would hold, so an empty stock is
    // refused first; a stock of 3 admits 3 and refuses 4.
    return stock > 0 && stock >= db::toNumber(TxtShuLiang.text());
}

bool FrmSell::isComplete()
{
    const ui::Rules quantity{
        required(TxtShuLiang, "请输入交易的数量!"),
        valid(TxtShuLiang, db::isCount, "图书数量填写错误!"),
    };
    const ui::Rules stock{meets(
        TxtShuLiang, [this] { return stockSuffices(); }, "该类图书库存量不足,请与仓库管理员联系!")};
    const ui::Rules factor{
        required(TxtZheKou, "请输入交易的实际折扣率!"),
        valid(TxtZheKou, isFactor, "实际折扣率填写错误!请在 0 与 1 之间选择."),
    };
    const ui::Rules amount{
        required(TxtSJJinE, "请输入交易的实际金额!"),
        money(TxtSJJinE, "图书金额填写错误!", "图书金额超出了一笔交易可以记录的范围!\n金额必须小于 1000000000."),
        orElse(TxtMemo, "无"),
    };
    // The groups run in this order and stop at the first refusal, so the stock is looked up only
    // for a quantity that has passed as a count.
    return check("填写数量", quantity) && check("库存不足", stock) && check("填写折扣", factor)
        && check("填写金额", amount);
}

void FrmSell::post()
{
    // OK stays disabled until post returns, so a second click cannot post the sale again while it
    // runs.
    const ui::Disabled busy(CmdOK);
    try {
        if (!isComplete() || !confirm("确定入帐吗?", "确认入帐"))
            return;
        const ui::WaitCursor wait;
        postSale(db(),
            {shop().BookID, TxtShuLiang.text(), shop().HYCard, TxtZheKou.text(), TxtSJJinE.text(), TxtMemo.text()});
    } catch (const TitleMissing&) {
        return warn("图书资料丢失，请与仓库管理员联系！", "交易失败");
    } catch (const MemberMissing&) {
        return warn("该会员帐号不存在！", "选择会员");
    } catch (const StockShort&) {
        // Possible even after isComplete has passed, because the stock can fall while the
        // confirmation is open.
        return warn("该类图书库存量不足,请与仓库管理员联系!", "库存不足");
    } catch (const LevelUpdateFailed& error) {
        return fail({"检查会员是否应升级时操作失败！", "图书销售"}, error);
    } catch (const db::Error& error) {
        return warn(error.description(), "操作数据库出错 交易失败");
    }
    inform("恭喜您,交易成功!", "交易成功");
    close();
}

// A customer without a level and a level without a policy both get the factor 1, the second after
// a warning, so neither stops the sale.
QString FrmSell::GetHYDaZhe(const QString& level)
{
    if (level == noLevel)
        return "1";
    std::optional<Policy> policy;
    if (!attempt({"检索数据库出错!", "检索错误"}, [&] { policy = findPolicy(db(), level); }))
        return "未知";
    if (!policy)
        warn("会员政策数据丢失,请与经理联系!", "检索错误");
    return policy ? policy->factor : "1";
}

qint64 FrmSell::GetKuCun(const QString& titleId)
{
    try {
        const auto stock = stockOf(db(), titleId);
        // An unknown title counts as stock 0, which stockSuffices refuses.
        if (!stock)
            warn("图书资料数据丢失,请与经理联系!", "检索错误");
        return stock.value_or(0);
    } catch (const db::Error& error) {
        fail({"检索数据库出错!", "检索错误"}, error);
        throw ui::Shown(); // the one message of this refusal
    }
}

} // namespace book
