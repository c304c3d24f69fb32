/*
 * Checks an account and password and records the user in the shared Shop. signIn tests the boxes
 * and runs checkLogIn, which reports its own failures; IsLogIn then tells whether a box should get
 * the focus back.
 */
#include "book/shell/sign_in.h"

#include "book/data/accounts.h"
#include "book/shell/about_and_help.h"

namespace book {

FrmLogIn::FrmLogIn(Shop& shop)
    : Dialog("FrmLogIn", "图书管理系统 登陆")
    , m_shop(shop)
{
    setContent(ui::column({
        ui::table({{Label1, TxtUserName}, {Label2, TxtPasswd}}),
        ui::row({CmdLogoIn, CmdCancel, CmdHelp}),
    }));
    setBackgroundRole(QPalette::Midlight);
    setForegroundRole(QPalette::WindowText);
    TxtPasswd.hideText();

    enterMovesOn(TxtUserName, TxtPasswd);
    enterMovesOn(TxtPasswd, CmdLogoIn);
    onClick(CmdLogoIn, [this] {
        // The box is focused only after signIn has returned, because signIn keeps it disabled
        // while it runs.
        if (ui::TextBox* box = signIn())
            box->focusAndSelect();
    });
    onClick(CmdHelp, [this] { ui::openDialog<FrmHelp>(*this); });
    setCancelButton(CmdCancel);
}

ui::TextBox* FrmLogIn::signIn()
{
    const ui::Disabled busy({&TxtUserName, &TxtPasswd, &CmdLogoIn, &CmdCancel});
    if (TxtUserName.isEmpty()) {
        warn("请输入你的帐号！", "系统登陆");
        return &TxtUserName;
    }
    // An empty password leaves IsLogIn false, so the return below sends the focus to this box.
    if (TxtPasswd.isEmpty())
        warn("请输入你的密码！", "系统登陆");
    else
        checkLogIn(TxtUserName.text(), TxtPasswd.text());
    return m_shop.IsLogIn ? nullptr : &TxtPasswd;
}

void FrmLogIn::checkLogIn(const QString& id, const QString& password)
{
    const ui::WaitCursor wait; // until the frame is up
    std::optional<Account> account;
    const auto lookUp = [&] {
        db::Database reader = m_shop.db.readOnly();
        account = authenticate(reader, id, password);
    };
    if (!attempt("登陆错误", lookUp))
        return;
    if (!account)
        return warn("用户名或密码错误！请重新输入！", "登陆失败");
    m_shop.signIn(account->id, account->role); // the member's own windows find the member by the ID
    // Emitted only after the shop's state is set, because the receiver builds the frame from it.
    emit signedIn();
}

} // namespace book
