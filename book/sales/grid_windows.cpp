#include "book/sales/grid_windows.h"

#include "book/data/listings.h"

namespace book {

GridWindow::GridWindow(Shop& shop, const QString& name, const QString& caption, db::Listing listing)
    : ShopDialog(shop, name, caption, StayOpen)
    , m_listing(std::move(listing))
{
    setContent(ui::column({DataGrid1, ui::buttonRow({CmdOK, CmdClose})}));
    onClick(CmdOK, [this] { refresh(); });
    setDefaultButton(CmdOK);
    setCancelButton(CmdClose);
}

void GridWindow::refresh()
{
    attempt("打开数据库出错", [this] { DataGrid1.showRows({db(), m_listing}); });
}

FrmKuCun::FrmKuCun(Shop& shop)
    : GridWindow(shop, "FrmKuCun", "库存统计", listing::stockByTitle)
{
}

FrmSellBook::FrmSellBook(Shop& shop)
    : GridWindow(shop, "FrmSellBook", "售书统计", listing::salesByTitle)
{
}

FrmTHTJ::FrmTHTJ(Shop& shop)
    : GridWindow(shop, "FrmTHTJ", "退货统计", listing::returnsBySupplier)
{
}

} // namespace book
