/*
 * Takes a sale from the title to the customer and on to the posting dialog. Leaving the card box
 * only displays the member; the button looks the card up again and records the customer in the
 * shared Shop.
 */
#include "book/sales/sale_steps.h"

#include "book/data/policy.h"
#include "book/sales/sale_posting.h"

namespace book {

FrmBookSell::FrmBookSell(Shop& shop)
    : TitleStep(shop, "FrmBookSell", "图书销售  选择图书")
{
}

void FrmBookSell::goOn()
{
    continueWith<FrmHuiYuan>(shop());
}

FrmHuiYuan::FrmHuiYuan(Shop& shop)
    : ShopDialog(shop, "FrmHuiYuan", "图书销售  选择会员", StayOpen)
{
    setContent(ui::column({
        m_boxes.layout(People::Members, {{"会员帐(卡)号：", TxtCard}, {"等级：", TxtDengJi}}),
        "说明：如果顾客不是会员，请直接点击“选中该会员”。",
        ui::buttonRow({CmdRegMe, CmdClose}),
    }));
    TxtCard.setToolTip("非会员请留空");
    TxtDengJi.setToolTip("会员等级 不可编辑");
    TxtDengJi.setLocked(true);

    onLeave(TxtCard, [this] { attempt("检索会员信息出错", [this] { showNamed(); }); });
    onClick(CmdRegMe, [this] { attempt({"操作失败，操作数据库发生错误！", "操作失败"}, [this] { choose(); }); });
    setCancelButton(CmdClose);
}

std::optional<Person> FrmHuiYuan::namedMember()
{
    auto member = findPerson(db(), People::Members, TxtCard.text());
    if (!member)
        refuseText(TxtCard, {"该会员帐号不存在！", "选择会员"});
    return member;
}

void FrmHuiYuan::showNamed()
{
    if (TxtCard.isEmpty())
        return;
    if (const auto member = namedMember()) {
        TxtDengJi.setText(member->standing);
        m_boxes.show(member->profile);
    }
}

void FrmHuiYuan::choose()
{
    // An empty box means a guest, who needs no lookup; a card that is not found yields nothing,
    // and the refusal has been shown by then.
    const auto customer = TxtCard.isEmpty() ? Person{guestCard, noLevel, {.name = guestCard}} : namedMember();
    if (!customer)
        return;
    // FrmSell reads these when it is activated, so they must be set before continueWith.
    shop().HYCard = customer->id;
    shop().HYName = customer->profile.name;
    shop().HYDengJi = customer->standing;
    continueWith<FrmSell>(shop());
}

} // namespace book
