#pragma once

#include "pavrel/data/managers.h"
#include "pavrel/panels/photo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/grid.h"

namespace pavrel {

/// Lists the managers, to edit or delete them.
class frmmanager_list : public ui::Dialog {
    Q_OBJECT

public:
    explicit frmmanager_list(Library& library);

private:
    void activated() override { reload(); }
    void reload();
    void forgetSelected();
    void showSelected();
    void editSelected();
    void removeSelected();
    /// For a manager whom another program deleted after the list showed them.
    void tellGone(const db::Error& missing);

    Library& m_library;
    Manager m_selected;
    ui::Grid MSHFlexGrid1{"MSHFlexGrid1"};
    PhotoBox Image1;
    ui::Button Cmd_Manager_Modify{"Cmd_Manager_Modify", "修改管理员(&M)"};
    ui::Button Cmd_Manager_Del{"Cmd_Manager_Del", "删除管理员(&D)"};
    ui::Button Cmd_list_exit{"Cmd_list_exit", "退出(&E)"};
};

} // namespace pavrel
