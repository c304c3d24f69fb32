#pragma once

#include "book/workspaces/workspace.h"

namespace book {

class FrmGuestMain : public Workspace {
public:
    explicit FrmGuestMain(Shop& shop);
};

class FrmMemberMain : public Workspace {
public:
    explicit FrmMemberMain(Shop& shop);
};

/// The warehouse keeper's.
class FrmCangGuanMain : public Workspace {
public:
    explicit FrmCangGuanMain(Shop& shop);
};

class FrmBookSellerMain : public Workspace {
public:
    explicit FrmBookSellerMain(Shop& shop);
};

/// The manager's.
class FrmAdminMain : public Workspace {
public:
    explicit FrmAdminMain(Shop& shop);
};

/// The workspace of whoever is signed in.
std::unique_ptr<Workspace> makeWorkspace(Shop& shop);

} // namespace book
