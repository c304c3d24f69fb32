#pragma once

#include "pavrel/data/readers.h"
#include "pavrel/panels/photo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/sex_choice.h"

namespace pavrel {

/// Registers one reader after another, or edits the one given.
class frmuser_check : public ui::Dialog {
    Q_OBJECT

public:
    /// `photoMissing` is what to say if the edited reader's photo cannot be loaded.
    explicit frmuser_check(
        Library& library, std::optional<Reader> edited = {}, QString photoMissing = photoFailure);

private:
    bool load() override;
    void activated() override;
    void renew();
    void showReader(const Reader& reader);
    /// The reader as the file holds it now, over what was typed.
    void showAgain();
    /// Shows the number that the reader will be stored under, and says so.
    void renumber(const QString& next);
    Reader entered() const;
    void save();

    Library& m_library;
    std::optional<Reader> m_edited;
    QString m_photoMissing;
    ui::TextBox m_id{"txt_user(0)", longestNumber};
    ui::TextBox m_name{"txt_user(1)", 4};
    ui::SexChoice m_sex{"Option1(0)", "Option1(1)"};
    ui::TextBox m_idCard{"txt_user(3)", 18};
    ui::TextBox m_phone{"txt_user(4)", 11};
    ui::MemoBox m_address{"txt_user(5)", ui::MemoBox::Vertical};
    ui::Label lbl_CHECK_DATE{"lbl_CHECK_DATE"};
    PhotoPicker Image1;
    ui::Button Cmd_User_Check{"Cmd_User_Check", "确认(&O)"};
    ui::Button Cmd_Ucheck_exit{"Cmd_Ucheck_exit", "退出(&E)"};
};

} // namespace pavrel
