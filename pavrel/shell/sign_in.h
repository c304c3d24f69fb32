/*
 * Declares the sign-in dialog, which reports the manager through a signal and leaves the next
 * window to the receiver.
 */
#pragma once

#include "pavrel/data/library.h"
#include "pavrel/data/managers.h"
#include "platform/ui/dialog.h"

namespace pavrel {

/// Asks for a manager's ID and password.
class frmLogin : public ui::Dialog {
    Q_OBJECT

public:
    explicit frmLogin(Library& library);

signals:
    void signedIn(const pavrel::Manager& manager);

private:
    void signIn();

    // Held by reference, so the library must outlive the dialog.
    Library& m_library;
    ui::IdBox txt_ManagerID{"txt_ManagerID", longestCredential};
    ui::TextBox txt_ManagerPass{"txt_ManagerPass", longestCredential};
    ui::Button cmdOK{"cmdOK", "确定"};
    ui::Button cmdCancel{"cmdCancel", "退出"};
};

} // namespace pavrel
