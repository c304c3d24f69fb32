#include "book/catalogue/category_cascade.h"

#include "book/data/categories.h"
#include "book/panels/shop_dialog.h"

namespace book {

CategoryCascade::CategoryCascade(
    ui::Form& form, Shop& shop, const QString& prompt, QString messageTitle, PickHandler onSubCategory)
    : m_form(form)
    , m_shop(shop)
    , m_messageTitle(std::move(messageTitle))
    , m_onSubCategory(std::move(onSubCategory))
    , ComboFuLei("ComboFuLei", prompt)
{
    form.onPick(ComboFuLei, [this] { listFamily(); });
    form.onPick(ComboZiLei, [this] { reportSubCategory(); });
}

ui::Items CategoryCascade::line()
{
    return {"所属大类：", ComboFuLei, "所属子类：", ComboZiLei};
}

void CategoryCascade::refill()
{
    m_form.attempt(lookUpFailed, [this] { ComboFuLei.offer(topCategoryNames(m_shop.db)); });
}

std::optional<QString> CategoryCascade::checkedCategoryId()
{
    if (!checkedIdOf(ComboFuLei, "所选分类不存在！"))
        return std::nullopt;
    return checkedIdOf(ComboZiLei, "所选详细分类不存在！");
}

void CategoryCascade::listFamily()
{
    if (!isChosen(ComboFuLei))
        return;
    m_form.attempt(lookUpFailed, [this] {
        if (const auto FenLeiID = categoryIdOf(m_shop.db, ComboFuLei.text()))
            ComboZiLei.offer(familyNames(m_shop.db, *FenLeiID));
        else
            m_form.warn("该类别不存在!", "选择父类");
    });
}

void CategoryCascade::reportSubCategory()
{
    if (isChosen(ComboZiLei))
        m_form.attempt(lookUpFailed, [this] { m_onSubCategory(categoryIdOf(m_shop.db, ComboZiLei.text())); });
}

bool CategoryCascade::isChosen(ui::ListBox& list)
{
    return m_form.check(
        m_messageTitle, {required(list, &list == &ComboFuLei ? "请选择图书分类！" : "请选择图书详细分类！")});
}

std::optional<QString> CategoryCascade::checkedIdOf(ui::ListBox& list, const QString& unknown)
{
    if (!isChosen(list))
        return std::nullopt;
    auto id = checkFenLei(m_form, m_shop, list.text());
    if (!id)
        m_form.refuse(list, {unknown, m_messageTitle});
    return id;
}

std::optional<QString> checkFenLei(ui::Form& form, const Shop& shop, const QString& name)
{
    return existenceCheck(form, shop, "创建类别", categoryIdOf, name);
}

} // namespace book
