#pragma once

#include "book/data/people.h"
#include "platform/ui/form.h"
#include "platform/ui/sex_choice.h"

namespace book {

struct ProfileBoxNames {
    QString name = "TxtUName";
    QString male = "OptionMan";
    QString female = "OptionFemail";
    QString unitOrMobile = "TxtUDanWei";
    QString address = "TxtUDiZhi";
    QString email = "TxtUMail";
    QString phone = "TxtUDianHua";
    QString motto = "TxtUMemo";
};

/// The boxes of a member's or a staff member's profile.
struct ProfileBoxes {
    explicit ProfileBoxes(const ProfileBoxNames& names = {}, ui::MemoBox::ScrollBars bars = ui::MemoBox::Vertical);

    void show(const Profile& profile);
    Profile entered() const;
    /// Leaves the sex as it is.
    void clear();
    /// E-mail, telephone and motto get "无" where they are empty.
    void fillOptionalBoxes();

    /// The boxes in their usual order: `above`, the name, the sex, `between` and then the rest, with the motto
    /// to the right of them all.
    QLayout* layout(People people, const ui::Lines& above, const ui::Lines& between = {});
    QLayout* besideMotto(const ui::Lines& lines);

    ui::TextBox name;
    ui::SexChoice sex;
    ui::TextBox unitOrMobile;
    ui::TextBox address;
    ui::TextBox email;
    ui::TextBox phone;
    ui::MemoBox motto;
};

const char* unitOrMobileLabel(People people);

} // namespace book
