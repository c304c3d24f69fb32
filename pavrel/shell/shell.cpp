#include "pavrel/shell/shell.h"

#include "pavrel/panels/messages.h"
#include "pavrel/shell/frm_login.h"
#include "pavrel/shell/frmstartup.h"
#include "pavrel/shell/mdi_main.h"
#include "platform/ui/application.h"

namespace pavrel {

Shell::Shell(Library& library)
    : m_library(library)
{
    QApplication::setWindowIcon(ui::icon("library"));
}

bool Shell::Main()
{
    try {
        m_library.db.connect();
    } catch (const db::Error& error) {
        ui::showMessage(nullptr, critical(error.description()));
        return false;
    }
    auto& splash = m_window.replaceWith<frmstartup>();
    QObject::connect(
        &splash, &frmstartup::finished, &splash, [this] { showSignIn(); }, Qt::SingleShotConnection);
    splash.show();
    return true;
}

void Shell::showSignIn()
{
    auto& signIn = m_window.replaceWith<frmLogin>(m_library);
    QObject::connect(
        &signIn, &frmLogin::signedIn, &signIn, [this](const Manager& manager) { showMainWindow(manager); });
    QObject::connect(&signIn, &frmLogin::closed, &signIn, [] { ui::endProgram(); });
    signIn.present();
}

void Shell::showMainWindow(const Manager& manager)
{
    auto& window = m_window.replaceWith<MDIMain>(m_library, manager);
    QObject::connect(&window, &MDIMain::signInRequested, &window, [this] { showSignIn(); });
    QObject::connect(&window, &MDIMain::closed, &window, [] { ui::endProgram(); });
    window.present();
}

} // namespace pavrel
