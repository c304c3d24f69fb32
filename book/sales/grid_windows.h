#pragma once

#include "book/panels/shop_dialog.h"
#include "platform/ui/grid.h"

namespace book {

/// Shows one view of statistics whole.
class GridWindow : public ShopDialog {
    Q_OBJECT

protected:
    GridWindow(Shop& shop, const QString& name, const QString& caption, db::Listing listing);

private:
    void activated() override { refresh(); }
    void refresh();

    db::Listing m_listing;
    ui::Grid DataGrid1{"DataGrid1"};
    ui::Button CmdOK{"CmdOK", "刷新(&F)"};
    ui::Button CmdClose{"CmdClose", "关闭(&C)"};
};

/// The stock of each title.
class FrmKuCun : public GridWindow {
public:
    explicit FrmKuCun(Shop& shop);
};

/// The sales of each title.
class FrmSellBook : public GridWindow {
public:
    explicit FrmSellBook(Shop& shop);
};

/// The returns to each supplier.
class FrmTHTJ : public GridWindow {
public:
    explicit FrmTHTJ(Shop& shop);
};

} // namespace book
