#pragma once

#include "book/data/accounts.h"
#include "book/data/shop.h"
#include "book/panels/profile_boxes.h"

namespace book {

/// The boxes and the steps that create an account, whether a guest registers or staff do it.
class Registration {
public:
    struct Wording {
        QString title;
        QString idMissing;
        QString nameMissing;
        QString unitOrRoleMissing;
        QString addressMissing;
        QString idTaken;
        QString lookUpFailureTitle;
        QString failure;
    };

    Registration(ui::Form& form, Shop& shop, Wording wording);

    /// Each checks the boxes and stores the account. False after a refusal or a failure, which it has shown.
    bool registerMember();
    bool registerStaff(ui::ListBox& role);

    ui::TextBox TxtCard{"TxtCard", longestCredential};
    ProfileBoxes profile;

private:
    bool submit(const ui::Rules& unitOrRole, const ui::Handler& create);
    bool checkUserID(const QString& id);

    ui::Form& m_form;
    Shop& m_shop;
    Wording m_wording;
};

} // namespace book
