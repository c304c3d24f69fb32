#pragma once

#include "book/panels/registration.h"
#include "book/workspaces/page.h"
#include "book/workspaces/policy_frames.h"

namespace book {

/// Where a guest becomes a member, beside the member policy.
class RegistrationPage : public Page {
    Q_OBJECT

public:
    RegistrationPage(ui::Form& workspace, Shop& shop);

    void prepare() override;

signals:
    /// The new member wants to sign in at once.
    void signInRequested();

private:
    void arrange(Pass& pass) override;
    void registerGuest();

    ui::Group Frame1{"会员注册", "Frame1"};
    Registration m_registration;
    ui::Button CmdRegMe{"CmdRegMe", "确定"};
    PolicyView Frame2;
};

} // namespace book
