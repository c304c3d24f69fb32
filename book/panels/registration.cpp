#include "book/panels/registration.h"

#include "book/panels/shop_dialog.h"

namespace book {

Registration::Registration(ui::Form& form, Shop& shop, Wording wording)
    : m_form(form)
    , m_shop(shop)
    , m_wording(std::move(wording))
{
}

bool Registration::registerMember()
{
    return check({required(profile.unitOrMobile, m_wording.unitOrRoleMissing)})
        && store([this] { createMember(m_shop.db, TxtCard.text(), profile.entered()); });
}

bool Registration::checkStaff(ui::ListBox& role)
{
    return check({required(role, m_wording.unitOrRoleMissing), orElse(profile.unitOrMobile, "无")});
}

bool Registration::storeStaff(const QString& role)
{
    return store([&] { createStaff(m_shop.db, TxtCard.text(), role, profile.entered()); });
}

bool Registration::check(const ui::Rules& unitOrRole)
{
    const ui::Rules idAndName{
        requiredId(TxtCard, m_wording.idMissing), required(profile.name, m_wording.nameMissing)};
    const ui::Rules address{required(profile.address, m_wording.addressMissing)};
    if (!m_form.check(m_wording.title, idAndName + unitOrRole + address))
        return false;
    profile.fillOptionalBoxes();
    if (checkUserID(TxtCard.text())) {
        m_form.refuseText(TxtCard, {m_wording.idTaken, m_wording.title});
        return false;
    }
    return true;
}

bool Registration::store(const ui::Handler& create)
{
    try {
        const ui::WaitCursor wait;
        create();
    } catch (const IdTaken&) {
        m_form.refuseText(TxtCard, {m_wording.idTaken, m_wording.title});
        return false;
    } catch (const db::Error& error) {
        m_form.warn(
            error.isDamage() ? m_wording.failure + '\n' + error.description() : m_wording.failure, "注册失败");
        return false;
    }
    return true;
}

bool Registration::checkUserID(const QString& id)
{
    return existenceCheck(m_form, m_shop, m_wording.lookUpFailureTitle, accountExists, id);
}

} // namespace book
