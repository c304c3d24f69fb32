#pragma once

#include "book/data/statistics.h"
#include "book/panels/shop_dialog.h"
#include "platform/ui/grid.h"

namespace book {

/// Shows the sales of a period with their totals.
class PeriodWindow : public ShopDialog {
    Q_OBJECT

protected:
    PeriodWindow(Shop& shop, const QString& name, const QString& caption);

    /// False after a failure, which it has shown.
    bool showPeriod(const Period& period);
    virtual void showTotals(const SalesTotals& totals);
    virtual void refresh() = 0;

    ui::Grid DataGrid1{"DataGrid1"};
    ui::TextBox TxtNUM{"TxtNUM"};
    ui::TextBox TxtMoney{"TxtMoney"};
    ui::Button CmdNew{"CmdNew", "刷新(&F)"};
    ui::Button CmdClose{"CmdClose", "关闭(&C)"};

private:
    void activated() override { refresh(); }
};

/// Today's sales.
class FrmToday : public PeriodWindow {
    Q_OBJECT

public:
    explicit FrmToday(Shop& shop);

private:
    void refresh() override;
};

/// All time, a year, a month or a day, with the profit.
class FrmTongJi : public PeriodWindow {
    Q_OBJECT

public:
    explicit FrmTongJi(Shop& shop);

private:
    void refresh() override;
    void showTotals(const SalesTotals& totals) override;
    void showTypedPeriod();

    ui::TextBox TxtYear{"TxtYear"};
    ui::TextBox TxtMonth{"TxtMonth"};
    ui::TextBox TxtDay{"TxtDay"};
    ui::Button CmdTJ{"CmdTJ", "统计(&G)"};
    ui::TextBox TxtYingLi{"TxtYingLi"};
};

} // namespace book
