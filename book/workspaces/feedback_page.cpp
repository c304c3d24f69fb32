/*
 * Builds the feedback tab: an entry form in the left frame and the grid of messages in the right
 * one. The constructor fixes parents, captions and tab order; arrange sizes the frames from the
 * room, then their contents from the frames. submit passes the boxes a callback that reloads the
 * grid, and clears them on success.
 */
#include "book/workspaces/feedback_page.h"

#include "book/data/listings.h"

namespace book {

FeedbackPage::FeedbackPage(ui::Form& workspace, Shop& shop, Role role)
    : Page(workspace, shop)
{
    const bool isGuest = role == Role::Guest;
    placement.furnish(Frame3,
        {
            {m_boxes.TxtName, {1080, 360, 2295, 270}, {{"姓名：", 480}}},
            {m_boxes.sex.male, {1080, 720, 495, 255}, {{"性别：", 480}}},
            {m_boxes.sex.female, {1680, 720, 495, 255}},
            {m_boxes.TxtDanWei, {1080, isGuest ? 1128.F : 1125.F, 2295, 270}, {{"单位：", 480}}},
            {m_boxes.TxtDiZhi, {1080, isGuest ? 1512.F : 1515.F, 2295, 270}, {{"地址：", 480}}},
            {m_boxes.TxtEmail, {1080, isGuest ? 1896.F : 1890.F, 2295, 270}, {{"E-mail：", 300}}},
            {m_boxes.TxtInfo, {1080, 2280, 2295, 1335}, {{"反馈信息：", 120}}},
            {CmdSubmit, {.width = 975, .height = 375}},
            {CmdReset, {.width = 975, .height = 375}},
        });
    placement.furnish(Frame4, {{DataGrid3}});
    placement.furnish(sheet(), {{Frame3}, {Frame4}});
    form.onClick(CmdSubmit, [this] { submit(); });
    form.onClick(CmdReset, [this] { ui::clearFields(m_boxes.fields()); });
}

void FeedbackPage::load()
{
    DataGrid3.showRows({shop.db, listing::feedback});
}

void FeedbackPage::arrange(Pass& pass)
{
    pass.thirds(Frame3, Frame4);
    // Bounds outlast a pass, so while the window is minimised the boxes and buttons keep what the
    // last pass gave them.
    if (pass.frameState() != FrameState::Minimised) {
        const bool isMaximised = pass.frameState() == FrameState::Maximised;
        const Bounds frame = pass.at(Frame3);
        const float widest = frame.width - 1170;
        // The boxes start at 1080, so the cap leaves 90 free on the right. In a frame 2800 wide
        // they get 1400, and when maximised 1630 instead of 2000.
        pass.setWidths({m_boxes.TxtName, m_boxes.TxtDanWei, m_boxes.TxtDiZhi, m_boxes.TxtEmail, m_boxes.TxtInfo},
            std::min(quotient(frame.width, 2) + (isMaximised ? 600.F : 0.F), widest));
        pass.setHeight(m_boxes.TxtInfo, quotient(frame.height, 2), quotient(frame.height, 3));
        // TxtInfo starts at 2280, so the buttons stand 220 below it, or 320 when maximised. Its
        // height must be set before this.
        const float top = pass.at(m_boxes.TxtInfo).height + (isMaximised ? 2600.F : 2500.F);
        pass.move(CmdSubmit, isMaximised ? 500 : 200, top);
        pass.move(CmdReset, pass.at(CmdSubmit).width + (isMaximised ? 800.F : 300.F), top);
        pass.keepInside(m_boxes.TxtInfo, {CmdSubmit, CmdReset});
    }
    // Comes last because keepInside may have made Frame4 higher.
    pass.fillFrame(DataGrid3, Frame4);
}

void FeedbackPage::submit()
{
    const auto showNewRow = [this] { form.attempt("数据库错误", [this] { load(); }); };
    if (m_boxes.submit(form, shop, showNewRow))
        ui::clearFields(m_boxes.fields());
}

} // namespace book
