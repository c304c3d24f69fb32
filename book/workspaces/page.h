#pragma once

#include "book/data/shop.h"
#include "book/workspaces/layout.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

#include <QScrollArea>

namespace book {

/// What one tab of a workspace shows. It scrolls where its controls need more room than the tab has.
class Page : public QScrollArea {
    Q_OBJECT

public:
    // Both run each time the tab becomes current, and throw if the database fails.

    /// Sets the boxes anew, over whatever was typed into them.
    virtual void prepare() {}
    /// Reads the lists. It also runs for a command that names the tab while it is current.
    virtual void load() {}

    /// Places the controls. The result also depends on the state of the frame window.
    void layOut(const QWidget& tabControl);
    /// Works out where the controls belong, without moving them.
    Layout& arrangedIn(const Room& room);

protected:
    Page(ui::Form& workspace, Shop& shop);

    /// What holds the frames, and the controls that stand directly on the tab.
    QWidget& sheet() const { return *widget(); }

    ui::Form& form;
    Shop& shop;
    Layout placement;

private:
    virtual void arrange(Pass& pass) = 0;
    void place(QSize tabControl, QPoint origin);
    void followFocus();
};

/// One grid that fills the tab.
class GridPage : public Page {
    Q_OBJECT

public:
    GridPage(ui::Form& workspace, Shop& shop, const QString& gridName, db::Listing listing);

    void load() override;

private:
    void arrange(Pass& pass) override { pass.fillTab(m_grid); }

    db::Listing m_listing;
    ui::Grid m_grid;
};

} // namespace book
