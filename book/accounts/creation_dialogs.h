#pragma once

#include "book/panels/registration.h"
#include "book/panels/shop_dialog.h"

namespace book {

/// Creates one account after another.
class CreationDialog : public ShopDialog {
    Q_OBJECT

protected:
    CreationDialog(Shop& shop, const QString& name, const QString& caption, const Registration::Wording& wording);

    void layOut(People people, const QString& idLabel, ui::ListBox* role = nullptr);
    void reportCreated(const QString& message);

    Registration registration;
    ui::Button CmdRegMe{"CmdRegMe", "创建(&D)"};

private:
    ui::Button CmdClose{"CmdClose", "关闭(&C)"};
};

/// Creates the accounts of members.
class FrmRegMe : public CreationDialog {
    Q_OBJECT

public:
    explicit FrmRegMe(Shop& shop);
};

/// Creates the accounts of the staff.
class FrmNewUser : public CreationDialog {
    Q_OBJECT

public:
    explicit FrmNewUser(Shop& shop);

private:
    ui::ListBox ComboShenFen{"ComboShenFen", "请选择员工身份"};
};

} // namespace book
