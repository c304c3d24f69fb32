/*
 * Leads from the splash to the sign-in and on to the main window, each handed to m_window in place
 * of the one before. A request to sign in again, or a lapsed session, leads back to showSignIn,
 * which signs the library out before it builds the form.
 */
#include "pavrel/shell/shell.h"

#include "pavrel/panels/messages.h"
#include "pavrel/shell/main_window.h"
#include "pavrel/shell/sign_in.h"
#include "pavrel/shell/splash.h"
#include "platform/ui/application.h"

namespace pavrel {

Shell::Shell(Library& library)
    : m_library(library)
{
    QApplication::setWindowIcon(ui::icon("library"));
    QObject::connect(&m_library.session, &db::Session::lapsed, [this] {
        ui::leaveDialogs([this] {
            // Tested inside the callback, not when the session lapses, so nothing is shown if the
            // manager has been signed out by then.
            if (m_library.signedIn)
                showSignIn();
        });
    });
}

bool Shell::Main()
{
    try {
        m_library.db.connect();
    } catch (const db::Error& error) {
        ui::showMessage(nullptr, critical(error.description()));
        return false;
    }
    auto splash = std::make_unique<frmstartup>();
    // A click and the timer can both emit finished; the single-shot connection keeps a second one
    // from starting another sign-in.
    QObject::connect(
        splash.get(), &frmstartup::finished, splash.get(), [this] { showSignIn(); }, Qt::SingleShotConnection);
    m_window.replaceWith(std::move(splash));
    return true;
}

void Shell::showSignIn()
{
    m_library.signOut();
    auto signIn = std::make_unique<frmLogin>(m_library);
    QObject::connect(signIn.get(), &frmLogin::signedIn, signIn.get(),
        [this](const Manager& manager) { showMainWindow(manager); });
    QObject::connect(signIn.get(), &frmLogin::closed, signIn.get(), [] { ui::endProgram(); });
    m_window.replaceWith(std::move(signIn));
}

void Shell::showMainWindow(const Manager& manager)
{
    m_library.signIn(manager);
    auto window = std::make_unique<MDIMain>(m_library, manager);
    QObject::connect(window.get(), &MDIMain::signInRequested, window.get(), [this] { showSignIn(); });
    QObject::connect(window.get(), &MDIMain::closed, window.get(), [] { ui::endProgram(); });
    m_window.replaceWith(std::move(window));
}

} // namespace pavrel
