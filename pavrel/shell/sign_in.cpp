/*
 * Builds the sign-in form and checks what was typed, refusing an empty ID before the database is
 * asked.
 */
#include "pavrel/shell/sign_in.h"

#include "pavrel/panels/messages.h"

namespace pavrel {

frmLogin::frmLogin(Library& library)
    : Dialog("frmLogin", "登录")
    , m_library(library)
{
    setContent(ui::column({
        ui::table({{"管理员ID:", txt_ManagerID}, {"密    码:", txt_ManagerPass}}),
        ui::buttonRow({cmdOK, cmdCancel}),
    }));
    txt_ManagerPass.hideText();
    onClick(cmdOK, [this] { signIn(); });
    setDefaultButton(cmdOK);
    setCancelButton(cmdCancel);
}

void frmLogin::signIn()
{
    if (txt_ManagerID.isEmpty())
        return refuse(txt_ManagerID, plain("请输入管理员ID"));
    // A wrong ID and a wrong password get the same answer, which does not tell which of them
    // failed.
    if (const auto manager = authenticate(m_library.db, txt_ManagerID.text(), txt_ManagerPass.text()))
        emit signedIn(*manager);
    else
        refuseText(txt_ManagerID, {"无效的管理员ID密码，请重试!", "登录", ui::Icon::Critical});
}

} // namespace pavrel
