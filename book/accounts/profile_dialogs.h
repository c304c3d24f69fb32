#pragma once

#include "book/panels/loaded_record.h"
#include "book/panels/profile_boxes.h"
#include "book/panels/shop_dialog.h"

namespace book {

/// Shows one profile and stores the changes to it.
class ProfileDialog : public ShopDialog {
    Q_OBJECT

protected:
    ProfileDialog(
        Shop& shop, const QString& name, const QString& caption, People people, const ProfileBoxNames& names);

    void layOut(QLayout* content);
    void setChecks(const QString& title, const ui::Rules& rules);
    /// Stores the checked boxes and says so. A failure in it is reported.
    virtual void store() = 0;

    const People people;
    ProfileBoxes boxes;
    ui::Button CmdRegMe{"CmdRegMe", "修改(&D)"};

private:
    void save();

    ui::Button CmdClose{"CmdClose", "关闭(&C)"};
    QString m_checkTitle;
    ui::Rules m_rules;
};

/// The signed-in user's own profile.
class OwnProfileDialog : public ProfileDialog {
    Q_OBJECT

protected:
    using ProfileDialog::ProfileDialog;

    virtual void showPerson(const Person& person);
    virtual void reportMissing() = 0;

private:
    void activated() override;
    void store() override;

    std::optional<Person> m_shown;
};

/// A member's own profile.
class FrmUserMemo : public OwnProfileDialog {
    Q_OBJECT

public:
    explicit FrmUserMemo(Shop& shop);

private:
    void showPerson(const Person& person) override;
    void reportMissing() override;

    ui::IdBox TxtCard{"TxtCard"};
    ui::TextBox TxtDJ{"TxtDJ"};
};

/// A staff member's own profile.
class FrmAdminMemo : public OwnProfileDialog {
    Q_OBJECT

public:
    explicit FrmAdminMemo(Shop& shop);

private:
    void reportMissing() override;
};

/// The profile of whoever the account box names.
class OtherProfileDialog : public ProfileDialog {
    Q_OBJECT

protected:
    struct Wording {
        QString caption;
        QString idLabel;
        QString idTip;
        ui::Message notFound;
        QString lookUpFailureTitle;
        ui::Message notFoundAtSave;
        QString saved;
    };

    OtherProfileDialog(Shop& shop, const QString& name, People people, const Wording& wording);

    ui::IdBox TxtCard{"TxtCard"};

private:
    void showNamed();
    void store() override;

    Wording m_wording;
    LoadedRecord<Person> m_loaded;
};

/// Lets the staff change a member's profile.
class FrmChgHYMemo : public OtherProfileDialog {
public:
    explicit FrmChgHYMemo(Shop& shop);
};

/// Lets the manager change a staff member's profile.
class FrmChgUserMemo : public OtherProfileDialog {
public:
    explicit FrmChgUserMemo(Shop& shop);
};

} // namespace book
