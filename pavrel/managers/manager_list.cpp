/*
 * Lists the managers and lets the selected one be edited or deleted. Selecting a row copies it
 * into m_selected, on which both buttons act; they are enabled only while that copy is valid. When
 * a manager turns out to be gone, the user is told and the list is read again.
 */
#include "pavrel/managers/manager_list.h"

#include "pavrel/managers/manager_registration.h"
#include "pavrel/panels/messages.h"

namespace pavrel {

frmmanager_list::frmmanager_list(Library& library)
    : Dialog("frmmanager_list", "管理员查询", Centre::OnOwner)
    , m_library(library)
    , Image1("Image1", library)
{
    setContent(ui::column({
        ui::row({MSHFlexGrid1, ui::column({Image1, ui::stretch})}),
        ui::buttonRow({Cmd_Manager_Modify, Cmd_Manager_Del, Cmd_list_exit}),
    }));
    MSHFlexGrid1.setPreferredSize(8'400, 3'300);

    on(MSHFlexGrid1, &ui::Grid::selectedRowChanged, [this] { showSelected(); });
    onClick(Cmd_Manager_Modify, [this] { editSelected(); });
    onClick(Cmd_Manager_Del, [this] { removeSelected(); });
    setCloseButton(Cmd_list_exit);
}

void frmmanager_list::reload()
{
    MSHFlexGrid1.setFocus();
    forgetSelected();
    MSHFlexGrid1.showRows(
        listManagers(m_library.db), {"管理员ID", "管理员名", "密码", "读者权限", "图书权限", "相片位置"});
}

// Leaves m_selected as it is; with both buttons disabled, nothing acts on it.
void frmmanager_list::forgetSelected()
{
    Cmd_Manager_Modify.setEnabled(false);
    Cmd_Manager_Del.setEnabled(false);
    Image1.showDefault();
}

void frmmanager_list::showSelected()
{
    forgetSelected(); // first, so that a failed read cannot leave the manager before as the target
    m_selected = Manager::from(MSHFlexGrid1.shownRow());
    // An empty ID means that no manager is selected. The administrator can be edited but not
    // deleted.
    Cmd_Manager_Modify.setEnabled(!m_selected.id.isEmpty());
    Cmd_Manager_Del.setEnabled(!m_selected.id.isEmpty() && m_selected.id != administratorId);
    Image1.showFile(m_selected.photoPath);
}

// The editor starts from the manager as stored now, with the password's hash, which the list shows as a mask.
void frmmanager_list::editSelected()
{
    if (const auto manager = findManager(m_library.db, m_selected.id))
        ui::openDialog<Frmmanager_regedit>(*this, m_library, *manager);
    else
        tellGone(db::RowMissing());
}

void frmmanager_list::removeSelected()
{
    if (!confirm("确定要删除" + m_selected.id + "吗?", "删除管理员", ui::Icon::Critical))
        return;
    try {
        // The removal is given the manager as shown, and the reload as the way to bring the list
        // up to date.
        storeShown([this] { removeManager(m_library.db, m_selected); }, [this] { reload(); });
        warn("删除成功", {});
    } catch (const db::RowMissing& missing) {
        // Returns at once, as tellGone reloads the list itself.
        return tellGone(missing);
    }
    reload();
}

void frmmanager_list::tellGone(const db::Error& missing)
{
    tell(critical(missing.description()));
    reload();
}

} // namespace pavrel
