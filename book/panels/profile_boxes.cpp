#include "book/panels/profile_boxes.h"

namespace book {

ProfileBoxes::ProfileBoxes(const ProfileBoxNames& names, ui::MemoBox::ScrollBars bars)
    : name(names.name)
    , sex(names.male, names.female)
    , unitOrMobile(names.unitOrMobile)
    , address(names.address)
    , email(names.email)
    , phone(names.phone)
    , motto(names.motto, bars)
{
}

void ProfileBoxes::show(const Profile& profile)
{
    name.setText(profile.name);
    sex.setText(profile.sex);
    address.setText(profile.address);
    unitOrMobile.setText(profile.unitOrMobile);
    email.setText(profile.email);
    phone.setText(profile.phone);
    motto.setText(profile.motto);
}

Profile ProfileBoxes::entered() const
{
    return {name.text(), sex.text(), address.text(), unitOrMobile.text(), email.text(), phone.text(), motto.text()};
}

void ProfileBoxes::clear()
{
    show({.sex = sex.text()});
}

void ProfileBoxes::fillOptionalBoxes()
{
    email.fillIfEmpty("无");
    phone.fillIfEmpty("无");
    motto.fillIfEmpty("无");
}

QLayout* ProfileBoxes::layout(People people, const ui::Lines& above, const ui::Lines& between)
{
    return besideMotto(above + ui::Lines{{"姓名：", name}, {"性别：", sex.layout()}} + between
        + ui::Lines{
            {unitOrMobileLabel(people), unitOrMobile},
            {"地址：", address},
            {"E-mail：", email},
            {"电话：", phone},
        });
}

QLayout* ProfileBoxes::besideMotto(const ui::Lines& lines)
{
    address.setColumns(20);
    return ui::sideBySide({ui::table(lines), ui::column({"人生格言：", motto})});
}

const char* unitOrMobileLabel(People people)
{
    return people == People::Members ? "单位：" : "手机：";
}

} // namespace book
