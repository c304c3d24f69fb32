#include "book/accounts/profile_dialogs.h"

#include "book/accounts/not_found_prompt.h"

namespace book {

ProfileDialog::ProfileDialog(
    Shop& shop, const QString& name, const QString& caption, People people, const ProfileBoxNames& names)
    : ShopDialog(shop, name, caption, StayOpen)
    , people(people)
    , boxes(names)
{
    onClick(CmdRegMe, [this] { save(); });
    setCancelButton(CmdClose);
}

void ProfileDialog::layOut(QLayout* content)
{
    setContent(ui::column({content, ui::buttonRow({CmdRegMe, CmdClose})}));
}

void ProfileDialog::setChecks(const QString& title, const ui::Rules& rules)
{
    m_checkTitle = title;
    m_rules = rules;
}

void ProfileDialog::save()
{
    if (!check(m_checkTitle, m_rules))
        return;
    boxes.fillOptionalBoxes();
    attempt({"操作失败，操作数据库发生错误！", "操作失败"}, [this] { store(); });
}

void OwnProfileDialog::showPerson(const Person& person)
{
    boxes.show(person.profile);
}

void OwnProfileDialog::activated()
{
    attempt("打开数据库出错", [this] {
        const auto person = findPerson(db(), people, shop().UserID);
        if (!person)
            return reportMissing();
        m_shown = person;
        showPerson(*person);
    });
}

void OwnProfileDialog::store()
{
    storeShown([this] { m_shown = updateProfile(db(), people, db::existing(m_shown), boxes.entered()); },
        [this] { activated(); });
    showPerson(*m_shown);
    inform("个人资料修改成功！", "个人资料");
}

FrmUserMemo::FrmUserMemo(Shop& shop)
    : OwnProfileDialog(shop, "FrmUserMemo", "会员资料维护", People::Members, {})
{
    layOut(boxes.layout(people, {{"会员卡号：", TxtCard}, {"当前等级：", TxtDJ}}));
    ui::lockFields({TxtCard, TxtDJ});
    TxtCard.setToolTip("会员帐号 不可编辑");
    TxtDJ.setToolTip("会员等级 不可编辑");
    setChecks("个人资料",
        {
            required(boxes.name, "请填写你的姓名！"),
            required(boxes.unitOrMobile, "请填写你所在单位！"),
            required(boxes.address, "请填写你的地址！"),
        });
}

void FrmUserMemo::showPerson(const Person& person)
{
    TxtCard.setText(person.id);
    TxtDJ.setText(person.standing);
    OwnProfileDialog::showPerson(person);
}

void FrmUserMemo::reportMissing()
{
    warn("用户身份验证错！请重新登陆！", "会员资料");
}

FrmAdminMemo::FrmAdminMemo(Shop& shop)
    : OwnProfileDialog(
        shop, "FrmAdminMemo", shop.UserShenFen + "资料维护", People::Staff, {.unitOrMobile = "TxtShouJi"})
{
    layOut(boxes.besideMotto({
        {"姓名：", boxes.name},
        {"性别：", boxes.sex.layout()},
        {"地址：", boxes.address},
        {"E-mail：", boxes.email},
        {"电话：", boxes.phone},
        {"手机：", boxes.unitOrMobile},
    }));
    setChecks("个人资料", {required(boxes.name, "请填写你的姓名！"), required(boxes.address, "请填写你的地址！")});
}

void FrmAdminMemo::reportMissing()
{
    warn("用户资料丢失！请与程序员联系！", "个人资料");
    CmdRegMe.setEnabled(false);
}

OtherProfileDialog::OtherProfileDialog(Shop& shop, const QString& name, People people, const Wording& wording)
    : ProfileDialog(shop, name, wording.caption, people, {})
    , m_wording(wording)
    , m_loaded(
          TxtCard, [this, people](const QString& id) { return findPerson(db(), people, id); },
          [this](const Person& person) { boxes.show(person.profile); })
{
    layOut(boxes.layout(people, {{wording.idLabel, TxtCard}}));
    TxtCard.setToolTip(wording.idTip);
    onLeave(TxtCard, [this] {
        if (!attempt(m_wording.lookUpFailureTitle, [this] { showNamed(); }))
            TxtCard.focusAndSelect(); // which drops the press that left the box
    });
}

void OtherProfileDialog::showNamed()
{
    if (TxtCard.isEmpty() || m_loaded.load())
        return;
    promptNotFound(*this, TxtCard, m_wording.notFound);
    m_loaded.forget();
    boxes.show({.sex = "男"});
}

void OtherProfileDialog::store()
{
    try {
        m_loaded.store([this](const Person& shown) { return updateProfile(db(), people, shown, boxes.entered()); });
    } catch (const db::RowMissing&) {
        return refuseText(TxtCard, m_wording.notFoundAtSave);
    }
    inform(m_wording.saved, "修改成功");
}

FrmChgHYMemo::FrmChgHYMemo(Shop& shop)
    : OtherProfileDialog(shop, "FrmChgHYMemo", People::Members,
        {
            .caption = "修改会员资料  请输入会员卡号",
            .idLabel = "会员帐(卡)号：",
            .idTip = "请输入会员帐号",
            .notFound = {"该会员帐号不存在！", "更改会员资料"},
            .lookUpFailureTitle = "检索会员信息出错",
            .notFoundAtSave = {"该会员帐号不存在！无法修改！", "修改会员资料"},
            .saved = "会员资料修改成功！",
        })
{
    setChecks("会员资料",
        {
            required(TxtCard, "请填写会员卡号！"),
            required(boxes.name, "请填写会员的姓名！"),
            required(boxes.unitOrMobile, "请填写会员所在单位！"),
            required(boxes.address, "请填写会员的地址！"),
        });
}

FrmChgUserMemo::FrmChgUserMemo(Shop& shop)
    : OtherProfileDialog(shop, "FrmChgUserMemo", People::Staff,
        {
            .caption = "用户资料维护",
            .idLabel = "员工帐号：",
            .idTip = "请输入员工帐号",
            .notFound = {"该员工帐号不存在！", "更改员工资料"},
            .lookUpFailureTitle = "检索员工信息出错",
            .notFoundAtSave = {"该员工帐号不存在！无法修改！", "修改员工资料"},
            .saved = "员工资料修改成功！",
        })
{
    setChecks("员工资料",
        {
            required(TxtCard, "请填写员工帐号！"),
            required(boxes.name, "请填写员工的姓名！"),
            orElse(boxes.unitOrMobile, "无"),
            required(boxes.address, "请填写员工的地址！"),
        });
}

} // namespace book
