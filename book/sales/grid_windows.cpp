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
    try {
        DataGrid1.showRows({db(), m_listing});
    } catch (const db::Error& error) {
        // Totals beyond what can be counted are a failed count, told in the words of every statistics window.
        if (error.isOverflow())
            return warn("统计失败，" + error.description(), "检索数据库出错");
        warn(error.description(), "打开数据库出错");
    }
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
