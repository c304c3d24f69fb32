/*
 * Shows the discount policy of a member level, to read in PolicyView or to change in PolicyEditor.
 * Picking a level runs showPicked, which fetches the row, keeps it in `loaded` and fills the
 * boxes; the subclasses decide through offerNumbers what the lists contain. The editor saves only
 * against `loaded`, so that row ties what is on screen to what gets updated.
 */
#include "book/workspaces/policy_frames.h"

#include "book/data/postings.h"

namespace book {

PolicyFrame::PolicyFrame(
    ui::Form& workspace, Shop& shop, const QString& name, const QString& caption, const QString& factorPrompt)
    : Group(caption, name)
    , form(workspace)
    , shop(shop)
    , ComboDaZhe("ComboDaZhe", factorPrompt)
{
    form.onPick(ComboDengJi, [this] { form.attempt("数据库错误", [this] { showPicked(); }); });
}

// Kept out of the constructor because offerNumbers belongs to the subclasses, which a call from
// the base constructor would not reach.
void PolicyFrame::reset()
{
    ComboDengJi.offer(memberLevels);
    offerNumbers(std::nullopt);
}

void PolicyFrame::furnishBoxes(Layout& layout, float shift)
{
    // The unit captions stand to the right of their boxes: both boxes end at 2775 and the captions
    // begin at 2880.
    layout.furnish(*this,
        {
            {ComboDengJi, {1080, 240, 2055, 300}, {{"会员等级:", 120}}},
            {ComboJinE, {1920, 720, 855, 300}, {{"会员标准:", 120}, {"累计购书", 1080}, {"元", 2880}}},
            {ComboDaZhe, {1080, 1320, 1695, 300}, {{"享受打折:", 120}, {"折", 2880}}},
            {TxtLiPin, {1080, 1920, 2775, 375}, {{"赠送礼品:", 120}}},
            {TxtQT, {1080, 2520, 2775, 975}, {{"其他:", 525}}},
        },
        shift);
}

void PolicyFrame::widenBoxes(Pass& pass)
{
    // The boxes start at 1080, which leaves 300 on the right, or 180 with the editor's shift of
    // 120.
    const float width = pass.at(*this).width - 1380;
    pass.setWidths({TxtLiPin, TxtQT}, width);
    // In the other window states the level list keeps the width it had before.
    if (pass.frameState() == FrameState::Normal)
        pass.setWidths({ComboDengJi}, width);
}

void PolicyFrame::showPicked()
{
    // Emptied before the query, so that a missing row or a thrown database error leaves nothing
    // for save to work on.
    loaded.reset();
    const auto policy = findPolicy(shop.db, ComboDengJi.text());
    if (!policy)
        return form.warn("数据丢失！请与程序员联系！", "数据库错误");
    loaded = policy;
    offerNumbers(policy);
    ComboJinE.setText(policy->threshold);
    ComboDaZhe.setText(policy->factor);
    TxtLiPin.setText(policy->gift);
    TxtQT.setText(policy->note);
}

PolicyView::PolicyView(ui::Form& workspace, Shop& shop, const QString& name, const QString& caption)
    : PolicyFrame(workspace, shop, name, caption, "打折比率")
{
    ui::lockFields({ComboJinE, ComboDaZhe, TxtLiPin, TxtQT});
}

void PolicyView::arrange(Pass& pass)
{
    const float height = pass.at(*this).height;
    widenBoxes(pass);
    pass.setHeight(TxtQT, quotient(height, 2) + 200, quotient(height, 3) + 600);
    pass.keepInside(TxtQT);
}

void PolicyView::offerNumbers(const std::optional<Policy>& policy)
{
    // The boxes are locked, so each list needs no more than the stored value, and none before a
    // level is picked.
    ComboJinE.offer(policy ? QStringList{policy->threshold} : QStringList{});
    ComboDaZhe.offer(policy ? QStringList{policy->factor} : QStringList{});
}

PolicyEditor::PolicyEditor(ui::Form& workspace, Shop& shop)
    : PolicyFrame(workspace, shop, "Frame1", "会员优惠政策", "请选择打折比率")
{
    ui::switchInputMethodOff(ComboJinE);
    ui::switchInputMethodOff(ComboDaZhe);
    TxtLiPin.setToolTip("没有礼品请留空");
    form.onClick(CmdOK, [this] { form.attempt("更新错误", [this] { save(); }); });
}

void PolicyEditor::furnish(Layout& layout)
{
    furnishBoxes(layout, 120);
    // Only the size is given; putBelow in arrange supplies the position.
    layout.furnish(*this, {{CmdOK, {.width = 975, .height = 375}}});
}

void PolicyEditor::arrange(Pass& pass)
{
    const float third = quotient(pass.at(*this).height, 3);
    widenBoxes(pass);
    pass.setHeight(TxtQT, third + 800, third - 100);
    // The order matters: the button follows the new box height, and keepInside then corrects both.
    // In a normal frame 3450 high the box gets 1050 from 2640 and the button stands at 3810. The
    // surplus of 825 would leave the box only 225, so the frames grow to 4275 instead.
    pass.putBelow(CmdOK, TxtQT);
    pass.keepInside(TxtQT, {CmdOK});
}

void PolicyEditor::offerNumbers(const std::optional<Policy>& policy)
{
    if (policy) {
        ComboJinE.offer({"100", "200", "300", "400", "500"});
        ComboDaZhe.offer({"0.95", "0.9", "0.85", "0.8", "0.75", "0.6", "0.5", "0.3"});
    } else {
        ComboJinE.offer(
            {"100", "150", "200", "250", "300", "350", "400", "450", "500", "600", "700", "800", "900", "1000"});
        ComboDaZhe.offer({"1.0", "0.95", "0.9", "0.85", "0.8", "0.75", "0.7", "0.65", "0.6", "0.5", "0.3"});
    }
}

void PolicyEditor::save()
{
    const ui::Rules rules{
        required(ComboDengJi, "请选择会员级别！"),
        required(ComboJinE, "请选择该等级金额标准！"),
        required(ComboDaZhe, "请选择该等级打折比率！"),
        valid(ComboDaZhe, isFactor, "该等级打折比率制定有误！"),
        orElse(TxtLiPin, "无"),
        orElse(TxtQT, "无"),
    };
    if (!form.check("会员标准", rules))
        return;
    // The list may name a level whose row was not found or not fetched. Stopping here keeps one
    // level's numbers from being stored under another, and makes the use of *loaded below valid.
    if (!loaded || ComboDengJi.text() != loaded->level)
        return form.warn("该等级的标准尚未载入，请先从列表中选择会员级别！", "更新错误");
    const Policy entered{loaded->level, ComboJinE.text(), ComboDaZhe.text(), TxtLiPin.text(), TxtQT.text()};
    try {
        // updatePolicy gets the row as loaded and as entered, and its result becomes the base for
        // the next save.
        ui::Form::storeShown([&] { loaded = updatePolicy(shop.db, *loaded, entered); }, [this] { showPicked(); });
    } catch (const db::RowMissing&) {
        // Without a loaded row, further saves are refused until a level is picked again. Other
        // exceptions pass on to the attempt set up in the constructor, so the success message is
        // skipped for them too.
        loaded.reset();
        return form.warn("数据丢失！请与程序员联系！", "数据库错误");
    }
    form.inform("当前等级标准更新成功！", "会员政策");
}

} // namespace book
