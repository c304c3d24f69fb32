#include "book/shell/shell.h"

#include "book/shell/frm_log_in.h"
#include "book/shell/frm_main.h"
#include "platform/ui/application.h"

namespace book {

Shell::Shell(Shop& shop)
    : m_shop(shop)
{
    QApplication::setWindowIcon(ui::icon("shop"));
    showSignIn();
}

void Shell::showSignIn()
{
    m_shop.UserShenFen.clear();
    m_shop.IsLogIn = false;
    auto& signIn = m_window.replaceWith<FrmLogIn>(m_shop);
    QObject::connect(&signIn, &FrmLogIn::signedIn, &signIn, [this] { showFrame(); });
    QObject::connect(&signIn, &FrmLogIn::closed, &signIn, [] { ui::endProgram(); });
    signIn.present();
}

void Shell::showFrame()
{
    auto& frame = m_window.replaceWith<FrmMain>(m_shop);
    QObject::connect(&frame, &FrmMain::closed, &frame, [this] { showSignIn(); });
    frame.present();
    frame.openWorkspace();
}

} // namespace book
