#pragma once

#include "book/data/shop.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

namespace book {

/// What one tab of a workspace shows. The workspace places its controls, by their names.
class Page : public QWidget {
    Q_OBJECT

public:
    // Both run each time the tab becomes current, and throw if the database fails.

    /// Sets the boxes anew, over whatever was typed into them.
    virtual void prepare() {}
    /// Reads the lists. It also runs for a command that names the tab while it is current.
    virtual void load() {}

protected:
    Page(ui::Form& workspace, Shop& shop);

    ui::Form& form;
    Shop& shop;
};

/// Puts controls into a page or a frame. Tab visits them in this order.
void furnish(QWidget& holder, const QWidgetList& controls);

/// One grid that fills the tab.
class GridPage : public Page {
    Q_OBJECT

public:
    GridPage(ui::Form& workspace, Shop& shop, const QString& gridName, db::Listing listing);

    void load() override;

private:
    db::Listing m_listing;
    ui::Grid m_grid;
};

} // namespace book
