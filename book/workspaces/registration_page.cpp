#include "book/workspaces/registration_page.h"

namespace book {

RegistrationPage::RegistrationPage(ui::Form& workspace, Shop& shop)
    : Page(workspace, shop)
    , m_registration(workspace, shop,
          {
              .title = "会员注册",
              .idMissing = "请填写你所选择的会员卡号！",
              .nameMissing = "请填写你的姓名！",
              .unitOrRoleMissing = "请填写你所在单位！",
              .addressMissing = "请填写你的地址！",
              .idTaken = "这个会员卡号已经被注册！请另选一个！",
              .lookUpFailureTitle = "登陆错误",
              .failure = "注册失败，请与书店人员联系！",
          })
    , Frame2(workspace, shop, "Frame2", "优惠政策")
{
    ProfileBoxes& boxes = m_registration.profile;
    furnish(Frame1,
        {&m_registration.TxtCard, &boxes.name, &boxes.sex.male, &boxes.sex.female, &boxes.unitOrMobile,
            &boxes.address, &boxes.email, &boxes.phone, &boxes.motto, &CmdRegMe});
    furnish(*this, {&Frame1, &Frame2});
    form.onClick(CmdRegMe, [this] { registerGuest(); });
}

void RegistrationPage::prepare()
{
    Frame2.reset();
}

void RegistrationPage::registerGuest()
{
    if (!m_registration.registerMember())
        return;
    if (form.ask("恭喜你，注册成功！\n你的帐号和密码就是你填写的会员卡号！\n请立即登陆，更改密码！现在登陆吗？",
            "注册成功"))
        emit signInRequested();
    else
        CmdRegMe.setEnabled(false);
}

} // namespace book
