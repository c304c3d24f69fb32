/*
 * Declares a query window whose boxes, buttons and photo are members, which the constructor lays
 * out and connects to the private methods.
 */
#pragma once

#include "pavrel/data/readers.h"
#include "pavrel/panels/photo_box.h"
#include "pavrel/panels/query_window.h"

namespace pavrel {

/// Finds readers, to edit or delete them.
class frmuser_search : public QueryWindow {
    Q_OBJECT

public:
    // The base keeps the library by reference, so it must outlive the window.
    explicit frmuser_search(Library& library);

private:
    // Activation drops the last search together with its criteria.
    void activated() override { reset(); }
    void reset();
    void showReaders(db::RowList readers);
    void search();
    void showSelected();
    void editSelected();
    void removeSelected();

    ui::IdBox m_id{"txt_user(0)", longestNumber};
    ui::TextBox m_name{"txt_user(1)", 4};
    ui::ListBox Combo1{"Combo1"};
    ui::TextBox m_idCard{"txt_user(3)", 18};
    ui::TextBox m_phone{"txt_user(4)"};
    ui::MemoBox m_address{"txt_user(5)", ui::MemoBox::Vertical};
    PhotoBox Image1;
    ui::Button Cmd_Usearch{"Cmd_Usearch", "查询(&S)"};
    ui::Button Cmd_Umodify{"Cmd_Umodify", "修改(&M)"};
    ui::Button Cmd_Uclear{"Cmd_Uclear", "重置(&C)"};
    ui::Button Cmd_Udel{"Cmd_Udel", "注销(&D)"};
    ui::Button Cmd_USexit{"Cmd_USexit", "退出(&E)"};
};

} // namespace pavrel
