#pragma once

#include "book/data/accounts.h"
#include "book/panels/feedback_boxes.h"
#include "book/workspaces/page.h"

namespace book {

/// Takes a feedback message, beside the list of all messages.
class FeedbackPage : public Page {
    Q_OBJECT

public:
    FeedbackPage(ui::Form& workspace, Shop& shop, Role role);

    void load() override;

private:
    void arrange(Pass& pass) override;
    void submit();

    ui::Group Frame3{"我的看法", "Frame3"};
    FeedbackBoxes m_boxes;
    ui::Button CmdSubmit{"CmdSubmit", "确 定(&D)"};
    ui::Button CmdReset{"CmdReset", "取 消(&C)"};
    ui::Group Frame4{"反馈信息", "Frame4"};
    ui::Grid DataGrid3{"DataGrid3"};
};

} // namespace book
