#pragma once

#include "book/workspaces/workspace.h"

namespace book {

/// The guest's workspace, and that of any unknown role.
class FrmGuestMain : public Workspace {
public:
    explicit FrmGuestMain(Shop& shop);
};

/// The member's workspace.
class FrmMemberMain : public Workspace {
public:
    explicit FrmMemberMain(Shop& shop);
};

/// The warehouse keeper's workspace.
class FrmCangGuanMain : public Workspace {
public:
    explicit FrmCangGuanMain(Shop& shop);
};

/// The bookseller's workspace.
class FrmBookSellerMain : public Workspace {
public:
    explicit FrmBookSellerMain(Shop& shop);
};

/// The manager's workspace.
class FrmAdminMain : public Workspace {
public:
    explicit FrmAdminMain(Shop& shop);
};

/// The workspace of whoever is signed in.
std::unique_ptr<Workspace> makeWorkspace(Shop& shop);

} // namespace book
