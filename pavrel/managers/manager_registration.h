#pragma once

#include "pavrel/data/managers.h"
#include "pavrel/panels/photo_box.h"
#include "platform/ui/dialog.h"

namespace pavrel {

/// Registers a manager, or edits the one given.
class Frmmanager_regedit : public ui::Dialog {
    Q_OBJECT

public:
    explicit Frmmanager_regedit(Library& library, std::optional<Manager> edited = {});

private:
    bool load() override;
    void setKeepsPassword(bool keeps);
    /// The manager as the file holds it now, over what was typed.
    void showAgain();
    void save();

    Library& m_library;
    std::optional<Manager> m_edited;
    bool m_keepsPassword = false;
    ui::IdBox Txt_Mid{"Txt_Mid", longestCredential};
    ui::TextBox Txt_Mname{"Txt_Mname", 10};
    ui::TextBox m_password{"Txt_Mpass(0)", longestCredential};
    ui::TextBox m_passwordAgain{"Txt_Mpass(1)", longestCredential};
    ui::CheckBox Chk_Muser{"Chk_Muser", "读者信息管理"};
    ui::CheckBox Chk_Mbook{"Chk_Mbook", "图书信息管理"};
    PhotoPicker image_Mphoto;
    ui::Button lbl_delphoto{"lbl_delphoto", "删除相片"};
    ui::Button Cmd_manager_check{"Cmd_manager_check", "确认(&O)"};
    ui::Button Cmd_exit{"Cmd_exit", "退出(&E)"};
};

} // namespace pavrel
