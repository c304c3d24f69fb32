#include "book/workspaces/roles.h"

namespace book {

std::unique_ptr<Workspace> makeWorkspace(Shop& shop)
{
    switch (roleOf(shop.UserShenFen)) {
    case Role::Manager:
        return std::make_unique<FrmAdminMain>(shop);
    case Role::Keeper:
        return std::make_unique<FrmCangGuanMain>(shop);
    case Role::Seller:
        return std::make_unique<FrmBookSellerMain>(shop);
    case Role::Member:
        return std::make_unique<FrmMemberMain>(shop);
    case Role::Guest:
        break;
    }
    return std::make_unique<FrmGuestMain>(shop);
}

} // namespace book
