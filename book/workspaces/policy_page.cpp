#include "book/workspaces/policy_page.h"

namespace book {

PolicyPage::PolicyPage(ui::Form& workspace, Shop& shop, std::unique_ptr<PolicyFrame> policy,
    const QString& listCaption, db::Listing listing)
    : Page(workspace, shop)
    , m_listing(std::move(listing))
    , m_policy(std::move(policy))
    , Frame2(listCaption, "Frame2")
{
    m_policy->furnish(placement);
    placement.furnish(Frame2, {{DataGrid4}});
    placement.furnish(sheet(), {{*m_policy}, {Frame2}});
}

void PolicyPage::prepare()
{
    m_policy->reset();
}

void PolicyPage::load()
{
    DataGrid4.showRows({shop.db, m_listing});
}

void PolicyPage::arrange(Pass& pass)
{
    pass.thirds(*m_policy, Frame2, 400);
    m_policy->arrange(pass);
    pass.fillFrame(DataGrid4, Frame2);
}

} // namespace book
