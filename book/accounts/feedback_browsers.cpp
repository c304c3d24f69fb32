/*
 * Shows stored feedback and takes new messages in the same boxes. m_adding tells which of the two
 * is on, and setAdding derives the buttons and locks from it and the rights. m_shown keeps the
 * record on show, which correct and remove hand to the database.
 */
#include "book/accounts/feedback_browsers.h"

namespace book {

FeedbackBrowser::FeedbackBrowser(Shop& shop, const QString& name, const QString& caption,
    const QString& boxesCaption, const QString& buttonsCaption, Rights rights)
    : RecordBrowser(shop, name, caption, {})
    , m_rights(rights)
{
    layOut(boxesCaption,
        ui::table({
            {"姓名：", m_boxes.TxtName, "性别：", m_boxes.sex.layout()},
            {"身份：", TxtShenFen, "单位：", m_boxes.TxtDanWei},
            {"地址：", m_boxes.TxtDiZhi, "E-mail：", m_boxes.TxtEmail},
            {"反馈信息：", m_boxes.TxtInfo},
        }),
        buttonsCaption);
    TxtShenFen.setLocked(true);
    TxtShenFen.setToolTip("用户身份 不可编辑");
    setAdding(false);

    onClick(CmdNew, [this] { m_adding ? saveNew() : startNew(); });
    onClick(CmdUpdate, [this] { correct(); });
    onClick(CmdDelete, [this] { remove(); });
}

db::RowList FeedbackBrowser::listRecords()
{
    return listFeedback(db());
}

void FeedbackBrowser::showRecord(const db::Row& row)
{
    m_shown = row.as<StoredFeedback>();
    m_boxes.show(m_shown.message);
    TxtShenFen.setText(m_shown.message.role);
}

// With nothing to page through, the window goes straight to adding.
void FeedbackBrowser::reportEmpty()
{
    inform("当前没有客户反馈信息！", "客户反馈");
    startNew();
}

void FeedbackBrowser::setAdding(bool adding)
{
    m_adding = adding;
    CmdNew.setText(adding ? "确定" : "添加");
    CmdUpdate.setEnabled(m_rights == Manage && !adding);
    CmdDelete.setEnabled(m_rights == Manage && !adding);
    // Locks the boxes only for AddOnly while a stored message shows. With Manage they stay open,
    // since records are corrected in place.
    ui::lockFields(m_boxes.fields(), m_rights == AddOnly && !adding);
}

void FeedbackBrowser::startNew()
{
    setAdding(true);
    disableMoves();
    m_shown = {};
    ui::clearFields(m_boxes.fields());
    TxtShenFen.setText(shop().UserShenFen);
    m_boxes.TxtName.setFocus();
}

void FeedbackBrowser::saveNew()
{
    // After a refusal the adding mode stays on, so the next click on CmdNew tries to save again.
    if (!m_boxes.submit(*this, shop()))
        return;
    setAdding(false);
    reloadAtLast();
}

void FeedbackBrowser::correct()
{
    // Keeps the record that updateFeedback answers, so that a second correction starts from the
    // first one's result.
    const auto store = [this] { m_shown = updateFeedback(db(), m_shown, m_boxes.entered(shop().UserShenFen)); };
    if (m_boxes.check(*this) && storeCurrent(store))
        inform("当前记录修改成功！", "信息反馈");
}

void FeedbackBrowser::remove()
{
    const auto remove = [this] { removeFeedback(db(), m_shown); };
    if (ask("你确定要删除该留言吗？", "信息管理") && storeCurrent(remove))
        reloadAfterDeletion();
}

FrmInfo::FrmInfo(Shop& shop)
    : FeedbackBrowser(shop, "FrmInfo", "反馈信息管理", "客户反馈信息", "信息管理", Manage)
{
}

FrmUserInfo::FrmUserInfo(Shop& shop)
    : FeedbackBrowser(shop, "FrmUserInfo", "反馈信息", "反馈信息", "导航按钮", AddOnly)
{
}

} // namespace book
