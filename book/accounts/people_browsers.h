#pragma once

#include "book/accounts/record_browser.h"
#include "book/panels/profile_boxes.h"

namespace book {

/// Pages through the staff or the members, to correct or delete them.
class PeopleBrowser : public RecordBrowser {
    Q_OBJECT

protected:
    struct Wording {
        QString caption;
        QString title;
        QString standingLabel;
        QString standingTip;
        QString dateLabel;
        QString nameMissing;
        QString empty;
        QString deleteQuestion;
        QString rowMissing;
    };

    PeopleBrowser(Shop& shop, const QString& name, People people, const Wording& wording);

    virtual void create() = 0;
    virtual void remove() = 0;

    const Person& current() const { return m_current; }
    enum class Removal {
        Declined,
        Refused, ///< told; the account stays shown, as it is now where another program had changed it
        Done,    ///< deleted, or found gone
    };
    /// Asks, and on Yes tries to delete the current account.
    Removal askAndRemove();

private:
    db::RowList listRecords() override;
    void showRecord(const db::Row& row) override;
    void reportEmpty() override;
    void showPerson();
    void correct();

    People m_people;
    Wording m_wording;
    Person m_current;
    ProfileBoxes m_boxes;
    ui::TextBox TxtShenFen{"TxtShenFen"};
    ui::TextBox TxtRQ{"TxtRQ"};
};

/// Pages through the staff.
class FrmUserAdmin : public PeopleBrowser {
    Q_OBJECT

public:
    explicit FrmUserAdmin(Shop& shop);

private:
    void create() override;
    void remove() override;
};

/// Pages through the members.
class FrmHYMemo : public PeopleBrowser {
    Q_OBJECT

public:
    explicit FrmHYMemo(Shop& shop);

private:
    void create() override;
    void remove() override;
    /// Whether the card has bought anything; nothing after a failure, which it has shown.
    std::optional<bool> checkBook(const QString& card);
};

} // namespace book
