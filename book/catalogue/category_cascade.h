#pragma once

#include "book/data/shop.h"
#include "platform/ui/form.h"

namespace book {

/// Two lists: the top-level categories, and the family of the one picked there.
class CategoryCascade {
public:
    /// Gets the ID of the picked sub-category, or nothing if it is gone. A failure in it is reported.
    using PickHandler = std::function<void(const std::optional<QString>& categoryId)>;

    CategoryCascade(
        ui::Form& form, Shop& shop, const QString& prompt, QString messageTitle, PickHandler onSubCategory);

    ui::Items line();
    /// Lists the top-level categories anew, and leaves the second list as it is.
    void refill();
    /// The ID of the category that the second box names, picked or typed; nothing after a refusal.
    std::optional<QString> checkedCategoryId();

private:
    void listFamily();
    void reportSubCategory();
    bool isChosen(ui::ListBox& list);
    std::optional<QString> checkedIdOf(ui::ListBox& list, const QString& unknown);

    ui::Form& m_form;
    Shop& m_shop;
    QString m_messageTitle;
    PickHandler m_onSubCategory;
    ui::ListBox ComboFuLei;
    ui::ListBox ComboZiLei{"ComboZiLei", "请选择子类"};
};

/// The ID of the category with this name, by the existence check.
std::optional<QString> checkFenLei(ui::Form& form, const Shop& shop, const QString& name);

} // namespace book
