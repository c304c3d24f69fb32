/*
 * Switches the top window between sign-in and frame: a successful sign-in opens the frame, closing
 * the frame signs out and shows a new sign-in, and closing the sign-in ends the program.
 */
#include "book/shell/shell.h"

#include "book/shell/main_window.h"
#include "book/shell/sign_in.h"
#include "platform/ui/application.h"

namespace book {

Shell::Shell(Shop& shop)
    : m_shop(shop)
{
    QApplication::setWindowIcon(ui::icon("shop"));
    QObject::connect(&m_shop.session, &db::Session::lapsed, [this] {
        ui::leaveDialogs([this] {
            // Tested once the dialogs are left, so a lapse with nobody signed in does not replace
            // the sign-in window.
            if (m_shop.IsLogIn)
                showSignIn();
        });
    });
    showSignIn();
}

void Shell::showSignIn()
{
    m_shop.signOut();
    auto signIn = std::make_unique<FrmLogIn>(m_shop);
    QObject::connect(signIn.get(), &FrmLogIn::signedIn, signIn.get(), [this] { showFrame(); });
    QObject::connect(signIn.get(), &FrmLogIn::closed, signIn.get(), [] { ui::endProgram(); });
    m_window.replaceWith(std::move(signIn));
}

void Shell::showFrame()
{
    auto frame = std::make_unique<FrmMain>(m_shop);
    QObject::connect(frame.get(), &FrmMain::closed, frame.get(), [this] { showSignIn(); });
    m_window.replaceWith(std::move(frame));
}

} // namespace book
