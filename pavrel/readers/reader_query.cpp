/*
 * Finds readers by the criteria typed, lists them and opens the selected one for editing or
 * removal. search() hands its rows to showReaders(), which fills the grid and switches both row
 * buttons off; a change of the selected row then runs showSelected(), which switches them on for a
 * reader and shows the photo. Editing and a finished removal end in another search(), so that the
 * list is read again from the database.
 */
#include "pavrel/readers/reader_query.h"

#include "pavrel/data/loans.h"
#include "pavrel/panels/messages.h"
#include "pavrel/readers/reader_registration.h"

namespace pavrel {
namespace {

const QString photoMissing = "加载相片出错,请检查路径";

} // namespace

frmuser_search::frmuser_search(Library& library)
    : QueryWindow(library, "frmuser_search", "读者查询")
    , Image1("Image1", library)
{
    QLayout* criteria = ui::table({
        {"读者编号", m_id, "读者姓名", m_name},
        {"读者性别", Combo1, "身份证号", m_idCard},
        {"读者电话", m_phone, ui::stretch},
        {"读者地址\n(关键字)", m_address},
    });
    setFrames(
        ui::group("输入查询信息",
            ui::row({criteria, Image1, ui::column({Cmd_Usearch, Cmd_Umodify, Cmd_Uclear, Cmd_Udel, Cmd_USexit})})),
        ui::group("查询结果", ui::column({MSHFlexGrid1})));
    MSHFlexGrid1.setPreferredSize(18'000, 4'500);
    Combo1.offer({"男", "女"});
    m_idCard.setToolTip("支持15位或18位身份证号");
    m_address.setToolTip("可输入关键字，进行模糊查询");
    m_address.setLines(2);
    m_address.setMaxLength(longestContainedText);
    ui::switchInputMethodOff(m_idCard);
    ui::switchInputMethodOff(m_phone);

    onClick(Cmd_Usearch, [this] { search(); });
    onClick(Cmd_Umodify, [this] { editSelected(); });
    onClick(Cmd_Uclear, [this] { reset(); });
    onClick(Cmd_Udel, [this] { removeSelected(); });
    on(MSHFlexGrid1, &ui::Grid::selectedRowChanged, [this] { showSelected(); });
    // A double click can come without a selected row, and editSelected() would then report a
    // missing reader.
    on(MSHFlexGrid1, &ui::Grid::doubleClicked, [this] {
        if (MSHFlexGrid1.hasSelectedRow())
            editSelected();
    });
    setDefaultButton(Cmd_Usearch);
    setCancelButton(Cmd_USexit);
}

void frmuser_search::reset()
{
    ui::clearFields({m_id, m_name, Combo1, m_idCard, m_phone, m_address});
    showReaders({});
}

void frmuser_search::showReaders(db::RowList readers)
{
    MSHFlexGrid1.showRows(std::move(readers),
        {"读者编号", "读者姓名", "读者性别", "身份证号", "电话", "家庭住址", "相片存储位置", "登记日期"});
    // Else Qt would pass the focus on, in the end to the button that closes the window.
    if (focusWidget() == &Cmd_Umodify || focusWidget() == &Cmd_Udel)
        MSHFlexGrid1.setFocus();
    Cmd_Umodify.setEnabled(false);
    Cmd_Udel.setEnabled(false);
}

void frmuser_search::search()
{
    if (hasForeignWildcard(m_name) || hasForeignWildcard(m_address))
        return tell(plain("通配符请使用%"));
    db::RowList readers = searchReaders(
        library.db, {m_id.text(), m_name.text(), Combo1.text(), m_idCard.text(), m_phone.text(), m_address.text()});
    if (readers.isEmpty()) {
        refuse(m_id, plain("没有匹配的查询信息，请重新输入"));
        return reset();
    }
    // Counted before the move below, which gives the rows away.
    setStatus("共有" + QString::number(readers.size()) + "条满足条件");
    showReaders(std::move(readers));
}

void frmuser_search::showSelected()
{
    Image1.showDefault(); // else a photo that cannot be loaded would leave another reader's in its place
    const auto reader = MSHFlexGrid1.shownRow().as<Reader>();
    Cmd_Umodify.setEnabled(!reader.id.isEmpty());
    Cmd_Udel.setEnabled(!reader.id.isEmpty());
    // An empty path blanks the box, so the default picture set above stays only where a path
    // cannot be loaded.
    Image1.showFile(reader.photoPath, photoMissing);
}

void frmuser_search::editSelected()
{
    if (const db::Row row = MSHFlexGrid1.selectedRow(); !row.isEmpty())
        ui::openDialog<frmuser_check>(*this, library, row.as<Reader>(), photoMissing);
    else
        tell(plain("该读者不存在"));
    search();
}

void frmuser_search::removeSelected()
{
    const auto shown = MSHFlexGrid1.shownRow().as<Reader>();
    if (shown.id.isEmpty())
        return tell(plain("请选择要删除的信息"));
    // Checked before the question, so that the clerk does not confirm in vain. BooksOut is built
    // here for its text alone: two loans give BooksOut(2), with the same description() as one that
    // is caught below.
    if (const auto loans = loansOf(library.db, shown.id); !loans.empty())
        return warn(BooksOut(std::ssize(loans)).description(), "读者注销");
    if (!confirm("确认要删除读者编号为" + shown.id + "的信息吗?", "删除", ui::Icon::Critical))
        return;
    try {
        storeShown([&] { removeReader(library.db, shown); }, [this] { search(); });
        tell(plain("删除成功"));
    } catch (const BooksOut& out) {
        // A book can go out after the check above, so the removal itself may still refuse. The
        // criteria are not reset then.
        return warn(out.description(), "读者注销");
    } catch (const db::RowMissing&) {
        tell(plain("该读者不存在"));
    }
    // Also reached when the reader was already gone, since the row shown is stale in both cases.
    // The search then runs with empty criteria.
    reset();
    search();
}

} // namespace pavrel
