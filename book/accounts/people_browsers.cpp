#include "book/accounts/people_browsers.h"

#include "book/accounts/creation_dialogs.h"
#include "book/data/postings.h"

namespace book {

PeopleBrowser::PeopleBrowser(Shop& shop, const QString& name, People people, const Wording& wording)
    : RecordBrowser(shop, name, wording.caption, "创建")
    , m_people(people)
    , m_wording(wording)
    , m_boxes({"TxtName", "SexMan", "SexFemail", "TxtDanWei", "TxtDiZhi", "TxtEmail", "TxtDianHua", "TxtInfo"},
          ui::MemoBox::Both)
{
    layOut(wording.title,
        ui::table({
            {"姓名：", m_boxes.name, "性别：", m_boxes.sex.layout()},
            {wording.standingLabel, TxtShenFen, "电话：", m_boxes.phone},
            {unitOrMobileLabel(people), m_boxes.unitOrMobile, "地址：", m_boxes.address},
            {"E-mail：", m_boxes.email, wording.dateLabel, TxtRQ},
            {"人生格言：", m_boxes.motto},
        }),
        "信息管理");
    ui::lockFields({TxtShenFen, TxtRQ});
    TxtShenFen.setToolTip(wording.standingTip);

    onClick(CmdNew, [this] { create(); });
    onClick(CmdUpdate, [this] { correct(); });
    onClick(CmdDelete, [this] { remove(); });
}

PeopleBrowser::Removal PeopleBrowser::askAndRemove()
{
    if (!ask(m_wording.deleteQuestion, "信息管理"))
        return Removal::Declined;
    try {
        storeShown([this] { removePerson(db(), m_people, m_current); }, [this] { showAgain(); });
    } catch (const HasPurchases&) {
        warn("该会员有购书记录，不可以删除！", "不可删除");
        return Removal::Refused;
    } catch (const db::RowChanged& error) {
        warn(error.description(), "数据库错误");
        return Removal::Refused;
    } catch (const db::RowMissing&) {
        warn(m_wording.rowMissing, "删除帐号");
    } catch (const db::Error& error) {
        warn(error.description(), "数据库错误");
        return Removal::Refused;
    }
    return Removal::Done;
}

db::RowList PeopleBrowser::listRecords()
{
    return listPeople(db(), m_people);
}

void PeopleBrowser::showRecord(const db::Row& row)
{
    m_current = row.as<Person>();
    showPerson();
}

void PeopleBrowser::showPerson()
{
    m_boxes.show(m_current.profile);
    TxtShenFen.setText(m_current.standing);
    TxtRQ.setText(m_current.since);
}

void PeopleBrowser::reportEmpty()
{
    inform(m_wording.empty, m_wording.title);
    if (CmdNew.isEnabled())
        create();
    else
        close();
}

void PeopleBrowser::correct()
{
    const ui::Rules rules{
        required(m_boxes.name, m_wording.nameMissing),
        orElse(m_boxes.unitOrMobile, "未知"),
        orElse(m_boxes.address, "未知"),
        orElse(m_boxes.email, "未知"),
        orElse(m_boxes.phone, "无"),
        orElse(m_boxes.motto, "无"),
    };
    if (!check(m_wording.title, rules))
        return;
    if (!storeCurrent([this] { m_current = updateProfile(db(), m_people, m_current, m_boxes.entered()); }))
        return;
    showPerson();
    inform("当前记录修改成功！", m_wording.title);
}

FrmUserAdmin::FrmUserAdmin(Shop& shop)
    : PeopleBrowser(shop, "FrmUserAdmin", People::Staff,
        {
            .caption = "员工资料管理与维护",
            .title = "员工信息",
            .standingLabel = "身份：",
            .standingTip = "用户身份 不可编辑",
            .dateLabel = "创建日期：",
            .nameMissing = "请输入员工的姓名!",
            .empty = "当前没有员工信息！",
            .deleteQuestion = "你确定要删除该员工帐号吗？",
            .rowMissing = "员工帐号不存在！无法删除！",
        })
{
}

void FrmUserAdmin::create()
{
    continueWith<FrmNewUser>(shop());
}

void FrmUserAdmin::remove()
{
    if (current().standing == role::manager)
        return warn("你正在执行非法操作！不能删除经理帐号！", "删除错误");
    if (askAndRemove() == Removal::Done)
        reloadAtFirst();
}

FrmHYMemo::FrmHYMemo(Shop& shop)
    : PeopleBrowser(shop, "FrmHYMemo", People::Members,
        {
            .caption = "会员资料管理与维护",
            .title = "会员信息",
            .standingLabel = "等级：",
            .standingTip = "会员等级 不可编辑",
            .dateLabel = "注册日期：",
            .nameMissing = "请输入会员的姓名!",
            .empty = "当前没有会员信息！",
            .deleteQuestion = "你确定要删除该会员帐号吗？",
            .rowMissing = "会员帐号不存在！无法删除！",
        })
{
    for (ui::Button* button : {&CmdNew, &CmdUpdate, &CmdDelete})
        button->setEnabled(shop.UserShenFen != role::keeper);
}

void FrmHYMemo::create()
{
    continueWith<FrmRegMe>(shop());
}

void FrmHYMemo::remove()
{
    if (current().id == guestCard)
        return warn("该帐号是游客帐号，不能删除！", "不可删除");
    // A refused deletion leaves the member in sight; a declined one shows the first again.
    const auto hasBought = checkBook(current().id);
    if (!hasBought)
        return;
    if (*hasBought)
        return warn("该会员有购书记录，不可以删除！", "不可删除");
    if (askAndRemove() != Removal::Refused)
        reloadAtFirst();
}

std::optional<bool> FrmHYMemo::checkBook(const QString& card)
{
    try {
        return hasPurchases(db(), card);
    } catch (const db::Error& error) {
        warn("检索失败！" + error.description(), "检索错误");
        return std::nullopt;
    }
}

} // namespace book
