#pragma once

#include "book/data/shop.h"
#include "platform/ui/dialog.h"

namespace book {

/// Asks for an account and its password.
class FrmLogIn : public ui::Dialog {
    Q_OBJECT

public:
    explicit FrmLogIn(Shop& shop);

signals:
    /// The shop's state says who.
    void signedIn();

private:
    /// Answers the box that needs another try, if any.
    ui::TextBox* signIn();
    void checkLogIn(const QString& id, const QString& password);

    Shop& m_shop;
    ui::Label Label1{"Label1", "用户帐号：(&U)"};
    ui::IdBox TxtUserName{"TxtUserName", longestCredential};
    ui::Label Label2{"Label2", "用户密码：(&P)"};
    ui::TextBox TxtPasswd{"TxtPasswd", longestCredential};
    ui::Button CmdLogoIn{"CmdLogoIn", "登 陆(&L)"};
    ui::Button CmdCancel{"CmdCancel", "取 消(&C)"};
    ui::Button CmdHelp{"CmdHelp", "帮 助(&H)"};
};

} // namespace book
