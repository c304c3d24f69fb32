#include "book/workspaces/feedback_page.h"

#include "book/data/listings.h"

namespace book {

FeedbackPage::FeedbackPage(ui::Form& workspace, Shop& shop)
    : Page(workspace, shop)
{
    furnish(Frame3,
        {&m_boxes.TxtName, &m_boxes.sex.male, &m_boxes.sex.female, &m_boxes.TxtDanWei, &m_boxes.TxtDiZhi,
            &m_boxes.TxtEmail, &m_boxes.TxtInfo, &CmdSubmit, &CmdReset});
    furnish(Frame4, {&DataGrid3});
    furnish(*this, {&Frame3, &Frame4});
    form.onClick(CmdSubmit, [this] { submit(); });
    form.onClick(CmdReset, [this] { ui::clearFields(m_boxes.fields()); });
}

void FeedbackPage::load()
{
    DataGrid3.showRows({shop.db, listing::feedback});
}

void FeedbackPage::submit()
{
    const auto showNewRow = [this] { form.attempt("数据库错误", [this] { load(); }); };
    if (m_boxes.submit(form, shop, showNewRow))
        ui::clearFields(m_boxes.fields());
}

} // namespace book
