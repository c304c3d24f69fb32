/*
 * Registers new titles and corrects stored ones, on a shared base that holds the category cascade
 * and the title boxes. checkedTitle() turns the entries into a Title, or into nothing after a
 * refusal, and both dialogs stop there before any write. A new title is checked for a taken ID and
 * then added. A correction loads its record when the ID box is left, and later writes the entries
 * over that record.
 */
#include "book/catalogue/title_editors.h"

#include "book/catalogue/stock_in_title.h"

namespace book {

TitleEditor::TitleEditor(Shop& shop, const QString& name, const QString& caption, const QString& messageTitle)
    : ShopDialog(shop, name, caption, EndProgram)
    , m_messageTitle(messageTitle)
    , m_cascade(*this, shop, "请选择图书类别", messageTitle, [this](const auto& categoryId) {
        // Only a category that was not found is reported; a found one needs no action, since
        // checkedTitle() asks the cascade for it.
        if (!categoryId)
            tell(lookUpFailed);
    })
{
    filterKeys(boxes.TxtDingJia, ui::KeySet::Price, {"图书定价错误!", "定价错误"});
}

void TitleEditor::layOut(const ui::Items& buttons)
{
    setContent(ui::column({
        ui::group("图书资料", boxes.layout({m_cascade.line(), {"图书编号：", TxtBianHao, ui::stretch}})),
        ui::group("信息管理", ui::buttonRow(buttons)),
    }));
}

std::optional<Title> TitleEditor::checkedTitle(const ui::Rules& idRules)
{
    const auto categoryId = m_cascade.checkedCategoryId();
    // A missing category ends the check before the other rules run, so the user gets one refusal
    // at a time.
    if (!categoryId || !check(m_messageTitle, idRules + boxes.rules()))
        return std::nullopt;
    return boxes.entered(TxtBianHao.text(), *categoryId);
}

void TitleEditor::startNext()
{
    boxes.show({});
    TxtBianHao.clear();
    TxtBianHao.setFocus();
}

void TitleEditor::activated()
{
    m_cascade.refill();
}

FrmNewBook::FrmNewBook(Shop& shop)
    : TitleEditor(shop, "FrmNewBook", "新书登记  添加品种", "图书登记")
{
    layOut({CmdNewGYS, CmdLei, CmdUpdate, CmdClose});
    boxes.TxtGuanJianCi.setMaxLength(254);

    const auto goBack = [this, &shop] { continueWith<FrmBook>(shop); };
    onClick(CmdNewGYS, [this] { save([this] { startNext(); }); });
    onClick(CmdLei, [this, goBack] { save(goBack); });
    onClick(CmdUpdate, [this, &shop] { ui::openDialog<FrmBookMemo>(*this, shop); });
    setCancelButton(CmdClose, goBack);
}

void FrmNewBook::save(const ui::Handler& afterwards)
{
    const auto title = checkedTitle({requiredId(TxtBianHao, "请填写图书编号！")});
    if (!title)
        return;
    if (checkGYSID(title->id))
        return refuseText(TxtBianHao, {"图书编号不唯一，请另选一个！", "图书登记"});
    attempt({"更新数据库失败！无法添加记录！", "数据库出错"}, [&] {
        try {
            addTitle(db(), *title);
        } catch (const db::KeyTaken&) { // by another copy of the program, since the window looked
            return refuseText(TxtBianHao, {"图书编号不唯一，请另选一个！", "图书登记"});
        }
        inform("图书资料登记成功！", "登记成功");
        afterwards();
    });
}

bool FrmNewBook::checkGYSID(const QString& id)
{
    return existenceCheck(*this, shop(), "检查编号", findTitle, id).has_value();
}

// BianHao gets two callbacks, one to find a title by its ID and one to show it. Both use members
// of the base class, which is fully constructed by then.
FrmBookMemo::FrmBookMemo(Shop& shop)
    : TitleEditor(shop, "FrmBookMemo", "图书资料更正", "资料更正")
    , BianHao(
          TxtBianHao, [this](const QString& id) { return findTitle(db(), id); },
          [this](const Title& title) { boxes.show(title); })
{
    layOut({CmdUpdate, CmdClose});
    onLeave(TxtBianHao, [this] { loadTitle(); });
    onClick(CmdUpdate, [this] { correct(); });
    setCancelButton(CmdClose);
}

void FrmBookMemo::loadTitle()
{
    // An empty box may be left without a message, for instance to close the dialog.
    if (TxtBianHao.isEmpty())
        return;
    const auto lookUp = [this] {
        if (!BianHao.load())
            refuseText(TxtBianHao, {"该图书编号不存在!", "资料更正"});
    };
    if (!attempt(lookUpFailed, lookUp))
        TxtBianHao.focusAndSelect(); // which drops the press that left the box
}

void FrmBookMemo::correct()
{
    // Passes no rule for the ID, unlike registration, so only the category and the title boxes are
    // checked here.
    const auto title = checkedTitle();
    if (!title)
        return;
    attempt({"更新数据库失败！无法修改记录！", "数据库出错"}, [&] {
        try {
            // updateTitle() gets both the title held by BianHao and the newly entered one.
            BianHao.store([&](const Title& shown) { return updateTitle(db(), shown, *title); });
        } catch (const db::RowMissing&) {
            return warn("数据丢失，清重试！", "资料更正");
        }
        inform("图书资料修改成功！", "修改成功");
        // Drops the corrected record before the boxes are emptied, so that the next correction has
        // to load its own.
        BianHao.forget();
        startNext();
    });
}

} // namespace book
