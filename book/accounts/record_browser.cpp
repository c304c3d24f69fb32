#include "book/accounts/record_browser.h"

namespace book {

RecordBrowser::RecordBrowser(Shop& shop, const QString& name, const QString& caption, const QString& newCaption)
    : ShopDialog(shop, name, caption, EndProgram)
    , CmdNew("CmdNew", newCaption)
{
    onClick(CmdFirst, [this] { go([this] { first(); }); });
    onClick(CmdUp, [this] { go([this] { previous(); }); });
    onClick(CmdNext, [this] { go([this] { forwardTo(m_index + 1); }); });
    onClick(CmdLast, [this] { go([this] { last(); }); });
    setCancelButton(CmdClose);
}

void RecordBrowser::layOut(const QString& boxesCaption, QLayout* boxes, const QString& buttonsCaption)
{
    setContent(ui::column({
        ui::group(boxesCaption, boxes),
        ui::group(
            buttonsCaption, ui::row({CmdFirst, CmdUp, CmdNext, CmdLast, CmdNew, CmdUpdate, CmdDelete, CmdClose})),
    }));
}

void RecordBrowser::reloadAtFirst()
{
    reloadAnd([this] { first(); });
}

void RecordBrowser::reloadAtLast()
{
    reloadAnd([this] { last(); });
}

void RecordBrowser::reloadAfterDeletion()
{
    reloadAnd([this] { forwardTo(m_index); });
}

void RecordBrowser::disableMoves()
{
    allowMoves(false, false);
}

void RecordBrowser::showAgain()
{
    moveTo(m_index);
}

bool RecordBrowser::storeCurrent(const ui::Handler& store)
{
    bool stored = false;
    attempt("数据库错误", [&] {
        try {
            storeShown(store, [this] { showAgain(); });
            stored = true;
        } catch (const db::RowMissing&) {
            showInsteadOfGone(m_index);
        }
    });
    return stored;
}

void RecordBrowser::loadRows()
{
    m_records = listRecords();
}

void RecordBrowser::activated()
{
    go([this] { first(); });
}

void RecordBrowser::reloadAnd(const ui::Handler& move)
{
    if (attempt("数据库错误", [this] { loadRows(); }))
        go(move);
    else
        allowMoves(true, true);
}

void RecordBrowser::go(const ui::Handler& move)
{
    if (m_records.isEmpty())
        reportEmpty();
    else
        attempt("数据库错误", move);
}

void RecordBrowser::first()
{
    moveTo(0);
    allowMoves(false, true);
}

void RecordBrowser::last()
{
    moveTo(m_records.size() - 1);
    allowMoves(true, false);
}

// Stepping onto the first or the last record leaves the buttons as they are; only stepping past it disables them.
void RecordBrowser::previous()
{
    if (m_index == 0)
        return first();
    moveTo(m_index - 1);
    allowMoves(CmdUp.isEnabled(), true);
}

void RecordBrowser::forwardTo(int index)
{
    if (index >= m_records.size())
        return last();
    moveTo(index);
    allowMoves(true, CmdNext.isEnabled());
}

void RecordBrowser::moveTo(int index)
{
    const db::Row row = m_records.read(index);
    if (row.isEmpty())
        return showInsteadOfGone(index);
    showRecord(row);
    m_index = index;
}

void RecordBrowser::showInsteadOfGone(int index)
{
    if (const auto damage = m_records.damage())
        throw *damage;
    warn("该记录已被其他程序删除，现在显示的是另一条记录。", "数据库错误");
    m_index = index;
    reloadAfterDeletion();
}

void RecordBrowser::allowMoves(bool back, bool forward)
{
    const bool leavesForward = back && !forward && (focusWidget() == &CmdNext || focusWidget() == &CmdLast);
    CmdNext.setEnabled(forward);
    CmdLast.setEnabled(forward);
    CmdFirst.setEnabled(back);
    CmdUp.setEnabled(back);
    // Qt would pass the focus on to CmdNew, and one Enter too many would press it.
    if (leavesForward)
        CmdUp.setFocus();
}

} // namespace book
