#pragma once

#include "book/data/accounts.h"
#include "book/workspaces/page.h"

namespace book {

/// Searches the catalogue by one field.
class SearchPage : public Page {
    Q_OBJECT

public:
    SearchPage(ui::Form& workspace, Shop& shop, Role role);

    void prepare() override;
    void load() override;
    /// A search from the menu, which speaks to everyone as the button does to a guest.
    void searchBook(const QString& keyWords, const QString& fenLei);

private:
    struct Wording {
        QString firstResult;
        QString nothingFound;
        QString countSuffix;
    };
    static const Wording guestWording;
    static const Wording usualWording;

    void arrange(Pass& pass) override;
    void searchTyped();
    void search(const QString& keyword, const QString& field, const Wording& wording);

    Wording m_wording;
    ui::TextBox TxtKeyWords{"TxtKeyWords"};
    ui::ListBox ComboLeiBie{"ComboLeiBie", "选择分类"};
    ui::Button CmdSearch{"CmdSearch", "检索&G"};
    ui::Label LabResult;
    ui::Grid DataGrid2{"DataGrid2"};
};

} // namespace book
