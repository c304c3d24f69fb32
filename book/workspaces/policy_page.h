#pragma once

#include "book/workspaces/page.h"
#include "book/workspaces/policy_frames.h"

namespace book {

/// The member policy beside a list of members or of purchases.
class PolicyPage : public Page {
    Q_OBJECT

public:
    PolicyPage(ui::Form& workspace, Shop& shop, std::unique_ptr<PolicyFrame> policy, const QString& listCaption,
        db::Listing listing);

    void prepare() override;
    void load() override;

private:
    void arrange(Pass& pass) override;

    db::Listing m_listing;
    std::unique_ptr<PolicyFrame> m_policy;
    ui::Group Frame2;
    ui::Grid DataGrid4{"DataGrid4"};
};

} // namespace book
