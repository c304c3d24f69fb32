#include "book/workspaces/page.h"

namespace book {

Page::Page(ui::Form& workspace, Shop& shop)
    : form(workspace)
    , shop(shop)
{
}

void furnish(QWidget& holder, const QWidgetList& controls)
{
    for (QWidget* control : controls)
        control->setParent(&holder);
}

GridPage::GridPage(ui::Form& workspace, Shop& shop, const QString& gridName, db::Listing listing)
    : Page(workspace, shop)
    , m_listing(std::move(listing))
    , m_grid(gridName)
{
    furnish(*this, {&m_grid});
}

void GridPage::load()
{
    m_grid.showRows({shop.db, m_listing});
}

} // namespace book
