#pragma once

#include "book/data/shop.h"
#include "platform/ui/dialog.h"

namespace book {

inline const ui::Message lookUpFailed{"检索数据库失败！", "数据库出错"};

/// A dialog that works on the shop's database.
class ShopDialog : public ui::Dialog {
    Q_OBJECT

protected:
    /// What follows the message when the database cannot be opened. Under a lock, a dialog that would end the
    /// program only stays closed.
    enum WithoutDatabase { EndProgram, StayOpen };

    ShopDialog(Shop& shop, const QString& name, const QString& caption, WithoutDatabase withoutDatabase);

    Shop& shop() const { return m_shop; }
    db::Database& db() const { return m_shop.db; }

    /// Reads what the dialog cannot do without.
    virtual void loadRows() {}

private:
    bool load() final;

    Shop& m_shop;
    WithoutDatabase m_withoutDatabase;
};

/// Says that the database cannot be opened, and ends the program.
void endWithoutDatabase(ui::Form& form);

/// Looks a key up on a read-only connection of its own. A failure is shown and ends the handler, since it tells
/// neither that the key is there nor that it is not.
template <class Found>
Found existenceCheck(ui::Form& form, const Shop& shop, const QString& failureTitle,
    Found (*lookUp)(db::Database&, const QString&), const QString& key)
{
    Found found{};
    const bool looked = form.attempt(failureTitle, [&] {
        const ui::WaitCursor wait;
        db::Database reader = shop.db.readOnly();
        found = lookUp(reader, key);
    });
    if (!looked)
        throw ui::Shown();
    return found;
}

} // namespace book
