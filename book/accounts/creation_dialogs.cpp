/*
 * Creates accounts for members and for staff in two dialogs on a shared base. Each derived
 * constructor gives its wording to the base, calls layOut and binds CmdRegMe. A click goes through
 * registration, and only its success reaches reportCreated, which tells the result and empties the
 * boxes for the next account.
 */
#include "book/accounts/creation_dialogs.h"

namespace book {

CreationDialog::CreationDialog(
    Shop& shop, const QString& name, const QString& caption, const Registration::Wording& wording)
    : ShopDialog(shop, name, caption, StayOpen)
    , registration(*this, shop, wording)
{
    setCancelButton(CmdClose);
}

// To be called from the body of the derived constructor: the role list of FrmNewUser is its own
// member and does not exist yet while the base is constructed. Without a role, its line is left
// out.
void CreationDialog::layOut(People people, const QString& idLabel, ui::ListBox* role)
{
    ProfileBoxes& boxes = registration.profile;
    setContent(ui::column({
        boxes.layout(
            people, {{idLabel, registration.TxtCard}}, role ? ui::Lines{{"员工身份：", role}} : ui::Lines{}),
        ui::buttonRow({CmdRegMe, CmdClose}),
    }));
    // Tab comes to the sex last.
    setTabOrder(&CmdClose, &boxes.sex.male);
    setTabOrder(&boxes.sex.male, &boxes.sex.female);
}

void CreationDialog::reportCreated(const QString& message)
{
    // The first password is the ID, whose copy a damaged key file leaves unsealed.
    if (const auto unsealed = unsealedCopy())
        tell({message + '\n' + *unsealed, "注册成功", ui::Icon::Warning});
    else
        tell({message, "注册成功", ui::Icon::Question});
    registration.TxtCard.clear();
    registration.profile.clear();
}

FrmRegMe::FrmRegMe(Shop& shop)
    : CreationDialog(shop, "FrmRegMe", "创建会员帐号",
        {
            .title = "会员注册",
            .idMissing = "请填写会员卡号！",
            .nameMissing = "请填写会员的姓名！",
            .unitOrRoleMissing = "请填写会员所在单位！",
            .addressMissing = "请填写会员的地址！",
            .idTaken = "这个会员卡号已经被注册！请另选一个！",
            .lookUpFailureTitle = "创建会员帐号",
            .failure = "注册失败，操作数据库发生错误！",
        })
{
    layOut(People::Members, "会员帐(卡)号：");
    onClick(CmdRegMe, [this] {
        if (registration.registerMember())
            reportCreated(
                "恭喜你，注册成功！\n会员的帐号和密码就是你填写的会员卡号！\n请会员自行修改密码或立即修改密码。");
    });
}

FrmNewUser::FrmNewUser(Shop& shop)
    : CreationDialog(shop, "FrmNewUser", "创建员工帐号",
        {
            .title = "创建员工帐号",
            .idMissing = "请填写员工帐号！",
            .nameMissing = "请填写员工的姓名！",
            .unitOrRoleMissing = "请选择员工的身份！",
            .addressMissing = "请填写员工的地址！",
            .idTaken = "这个员工帐号已经被注册！请另选一个！",
            .lookUpFailureTitle = "创建员工帐号",
            .failure = "注册失败，操作数据库发生错误！",
        })
{
    layOut(People::Staff, "员工帐号：", &ComboShenFen);
    // The manager's role is not among those offered.
    ComboShenFen.offer({role::seller, role::keeper});
    onClick(CmdRegMe, [this] {
        if (!registration.checkStaff(ComboShenFen))
            return;
        // Comes after the check, so a refused entry never gets here. It lives until the lambda
        // ends and so spans both the storing and the message of reportCreated.
        const ui::Disabled busy(CmdRegMe);
        if (registration.storeStaff(ComboShenFen.text()))
            reportCreated(
                "恭喜你，注册成功！\n员工的帐号和密码就是你填写的员工帐号！\n请员工自行修改密码或立即修改密码。");
    });
}

} // namespace book
