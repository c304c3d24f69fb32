#pragma once

#include "book/accounts/record_browser.h"
#include "book/panels/feedback_boxes.h"

namespace book {

/// Pages through the feedback messages and adds to them.
class FeedbackBrowser : public RecordBrowser {
    Q_OBJECT

protected:
    enum Rights { AddOnly, Manage };

    FeedbackBrowser(Shop& shop, const QString& name, const QString& caption, const QString& boxesCaption,
        const QString& buttonsCaption, Rights rights);

private:
    db::RowList listRecords() override;
    void showRecord(const db::Row& row) override;
    void reportEmpty() override;

    void setAdding(bool adding);
    void startNew();
    void saveNew();
    void correct();
    void remove();

    Rights m_rights;
    bool m_adding = false;
    StoredFeedback m_shown;
    FeedbackBoxes m_boxes;
    ui::TextBox TxtShenFen{"TxtShenFen"};
};

/// The feedback for the staff, who may also change and delete it.
class FrmInfo : public FeedbackBrowser {
public:
    explicit FrmInfo(Shop& shop);
};

/// The feedback for guests and members.
class FrmUserInfo : public FeedbackBrowser {
public:
    explicit FrmUserInfo(Shop& shop);
};

} // namespace book
