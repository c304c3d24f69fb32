#pragma once

#include "book/data/accounts.h"
#include "book/panels/shop_dialog.h"

namespace book {

/// Sets an account's password.
class PasswordDialog : public ShopDialog {
    Q_OBJECT

protected:
    struct Wording {
        QString caption;
        QString idLabel;
        QString oldLabel;
        QString idMissing;
        QString oldMissing; ///< empty where the old password is not asked for
        QString newMissing;
    };

    PasswordDialog(Shop& shop, const QString& name, const Wording& wording);

    /// Stores the new password, or answers why not.
    virtual std::optional<ui::Message> store() = 0;

    ui::IdBox TxtUserID{"TxtUserID"};
    ui::TextBox TxtPasswd{"TxtPasswd"};
    ui::TextBox TxtNewPasswd{"TxtNewPasswd", longestCredential};
    ui::TextBox TxtNewPasswdC{"TxtNewPasswdC", longestCredential};
    ui::Button CmdChgPass{"CmdChgPass", "修改(&D)"};
    ui::Button Command2{"Command2", "关闭(&C)"};

private:
    void change();
    /// Says too where the new password has no copy that could be shown later.
    static ui::Message changed();
    void clearPasswords();

    ui::Rules m_rules;
};

/// The signed-in user's own password, against the old one.
class FrmChgPasswd : public PasswordDialog {
    Q_OBJECT

public:
    explicit FrmChgPasswd(Shop& shop);

private:
    void activated() override;
    std::optional<ui::Message> store() override;
    bool checkUserID(const QString& id);
};

/// Lets staff see and set the password of another account.
class PasswordViewDialog : public PasswordDialog {
    Q_OBJECT

protected:
    struct ViewWording {
        ui::Message notFound;
        QString failureTitle;
        QString notFoundAtChange;
    };

    PasswordViewDialog(
        Shop& shop, const QString& name, Reach reach, const Wording& wording, ViewWording viewWording);

    void view();

private:
    std::optional<ui::Message> store() override;

    Reach m_reach;
    ViewWording m_wording;
    QString m_shownHash;
};

/// Lets the bookseller see and set a member's password.
class FrmChgHYPasswd : public PasswordViewDialog {
public:
    explicit FrmChgHYPasswd(Shop& shop);
};

/// Lets the manager see and set anyone's password.
class FrmChgUserPasswd : public PasswordViewDialog {
public:
    explicit FrmChgUserPasswd(Shop& shop);
};

} // namespace book
