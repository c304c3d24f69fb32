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
    placement.furnish(Frame1,
        {
            {m_registration.TxtCard, {1320, 360, 2655, 270}, {{"会员帐(卡)号:", 120}}},
            {boxes.name, {1320, 840, 2655, 270}, {{"姓名：", 240}}},
            {boxes.sex.male, {1320, 1200, 495, 255}, {{"性别：", 240}}},
            {boxes.sex.female, {2040, 1200, 495, 255}},
            {boxes.unitOrMobile, {1320, 1560, 2655, 270}, {{"单位：", 240}}},
            {boxes.address, {1320, 1920, 2655, 270}, {{"地址：", 240}}},
            {boxes.email, {1320, 2280, 2655, 270}, {{"E-mail:", 240}}},
            {boxes.phone, {1320, 2640, 2655, 270}, {{"电话：", 240}}},
            {boxes.motto, {1320, 3000, 2655, 615}, {{"人生格言：", 240}}},
            {CmdRegMe, {.width = 1095, .height = 375}},
        });
    Frame2.furnish(placement);
    placement.furnish(sheet(), {{Frame1}, {Frame2}});
    form.onClick(CmdRegMe, [this] { registerGuest(); });
}

void RegistrationPage::prepare()
{
    Frame2.reset();
}

void RegistrationPage::arrange(Pass& pass)
{
    ProfileBoxes& boxes = m_registration.profile;
    pass.halves(Frame1, Frame2);
    const Bounds frame = pass.at(Frame1);
    pass.setWidths({m_registration.TxtCard, boxes.name}, frame.width - 2000);
    pass.setWidths({boxes.unitOrMobile, boxes.address, boxes.email, boxes.phone, boxes.motto}, frame.width - 1480);
    pass.setHeight(boxes.motto, quotient(frame.height, 3) + 400, quotient(frame.height, 4));
    pass.putBelow(CmdRegMe, boxes.motto);
    pass.keepInside(boxes.motto, {CmdRegMe});
    Frame2.arrange(pass);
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
