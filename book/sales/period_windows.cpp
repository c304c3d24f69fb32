#include "book/sales/period_windows.h"

namespace book {

PeriodWindow::PeriodWindow(Shop& shop, const QString& name, const QString& caption)
    : ShopDialog(shop, name, caption, StayOpen)
{
    ui::lockFields({TxtNUM, TxtMoney});
    TxtNUM.setColumns(6);
    TxtMoney.setColumns(9);
    onClick(CmdNew, [this] { refresh(); });
    setCancelButton(CmdClose);
}

bool PeriodWindow::showPeriod(const Period& period)
{
    try {
        // Both are read before either shows, so that a failure never leaves one period's totals under another's
        // rows.
        PeriodSales shown = periodSales(db(), period);
        showTotals(shown.totals);
        DataGrid1.showRows(std::move(shown.sales));
        return true;
    } catch (const db::Error& error) {
        warn("统计失败，" + error.description(), "检索数据库出错");
        return false;
    }
}

void PeriodWindow::showTotals(const SalesTotals& totals)
{
    TxtNUM.setText(QString::number(totals.copies));
    TxtMoney.setText(totals.amount.text());
}

FrmToday::FrmToday(Shop& shop)
    : PeriodWindow(shop, "FrmToday", "今日售书统计")
{
    setContent(ui::column({
        DataGrid1,
        ui::group("汇总", ui::table({{"售书总量：", TxtNUM, "总金额：", TxtMoney}})),
        ui::buttonRow({CmdNew, CmdClose}),
    }));
    setDefaultButton(CmdNew);
}

void FrmToday::refresh()
{
    showPeriod(Period::day(QDate::currentDate()));
}

FrmTongJi::FrmTongJi(Shop& shop)
    : PeriodWindow(shop, "FrmTongJi", "详细统计分析")
{
    setContent(ui::column({
        ui::group("统计时段",
            ui::column({
                ui::row({TxtYear, "年", TxtMonth, "月", TxtDay, "日", CmdTJ, ui::stretch}),
                "说明：进行年度统计请填写年份；进行月统计请填写年和月；进行日统计请填写年、月、日。",
            })),
        DataGrid1,
        ui::table({{"交易总数量：", TxtNUM, "销售总金额：", TxtMoney, "盈利总额：", TxtYingLi}}),
        ui::buttonRow({CmdNew, CmdClose}),
    }));
    for (ui::TextBox* box : {&TxtYear, &TxtMonth, &TxtDay}) {
        box->setColumns(4);
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    TxtYingLi.setColumns(9);
    TxtYingLi.setLocked(true);
    filterKeys(TxtYear, ui::KeySet::Quantity, {"统计年份填写错误!", "填写错误"});
    filterKeys(TxtMonth, ui::KeySet::Quantity, {"统计月份填写错误!", "填写错误"});
    filterKeys(TxtDay, ui::KeySet::Quantity, {"统计日期填写错误!", "填写错误"});
    onClick(CmdTJ, [this] { showTypedPeriod(); });
}

void FrmTongJi::refresh()
{
    showPeriod(Period::allTime());
}

void FrmTongJi::showTotals(const SalesTotals& totals)
{
    PeriodWindow::showTotals(totals);
    TxtYingLi.setText(totals.profit.text());
}

void FrmTongJi::showTypedPeriod()
{
    if (!check("统计分析", {required(TxtYear, "请填写统计年份！")}))
        return;
    if (TxtMonth.isEmpty() && !TxtDay.isEmpty())
        return refuse(TxtYear, {"统计时段填写错误，无法进行统计！", "统计分析"});
    if (showPeriod(Period::typed(TxtYear.text(), TxtMonth.text(), TxtDay.text())) && DataGrid1.rows().isEmpty())
        refuse(TxtYear, {"该时段没有销售记录，或日期填写错误！", "没有记录", ui::Icon::Information});
}

} // namespace book
