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

    // Each is false after a refusal or a failure, which it has shown.

    /// Checks the boxes and stores the account.
    bool registerMember();
    bool checkStaff(ui::ListBox& role);
    bool storeStaff(const QString& role);

    ui::IdBox TxtCard{"TxtCard", longestCredential};
    ProfileBoxes profile;

private:
    bool check(const ui::Rules& unitOrRole);
    bool store(const ui::Handler& create);
    bool checkUserID(const QString& id);

    ui::Form& m_form;
    Shop& m_shop;
    Wording m_wording;
};

} // namespace book
