#include "book/workspaces/search_page.h"

#include "book/data/listings.h"

namespace book {
namespace {

const QString keywordPrompt = "关键词";

} // namespace

const SearchPage::Wording SearchPage::guestWording{"检索结果", "没有找到你要的相关记录!", " 条相关记录"};
const SearchPage::Wording SearchPage::usualWording{"检索结果数", "没有找到你要的相关记录", " 条记录"};

SearchPage::SearchPage(ui::Form& workspace, Shop& shop, Role role)
    : Page(workspace, shop)
    , m_wording(role == Role::Guest ? guestWording : usualWording)
    , LabResult("LabResult", m_wording.firstResult)
{
    TxtKeyWords.setMaxLength(listing::longestKeyword);
    TxtKeyWords.setText(keywordPrompt);
    const float resultLeft = role == Role::Guest ? 5640 : role == Role::Member ? 5400 : 5520;
    placement.furnish(sheet(),
        {
            {TxtKeyWords, {960, 480, 1215, 300}, {{"关键词:", 120, "Label1"}}},
            {ComboLeiBie, {2880, 480, 1335, 300}, {{"类别:", 2280, "Label2"}}},
            {CmdSearch, {4440, 480, role == Role::Guest ? 855.F : 735.F, 300}},
            {LabResult, {resultLeft, 480, 2700, 300}},
            {DataGrid2},
        });
    form.onClick(TxtKeyWords, [this] { TxtKeyWords.focusAndSelect(); });
    form.onClick(CmdSearch, [this] { searchTyped(); });
}

void SearchPage::prepare()
{
    ComboLeiBie.offer(listing::searchFields);
}

void SearchPage::load()
{
    DataGrid2.showRows({shop.db, listing::catalogue});
}

void SearchPage::searchBook(const QString& keyWords, const QString& fenLei)
{
    search(keyWords, fenLei, guestWording);
}

void SearchPage::arrange(Pass& pass)
{
    pass.fillTab(DataGrid2, pass.at(ComboLeiBie).height + 110);
}

void SearchPage::searchTyped()
{
    if (TxtKeyWords.isEmpty() || TxtKeyWords.text() == keywordPrompt)
        return form.refuseText(TxtKeyWords, {"请输入检索的关键词！", "图书检索"});
    if (!listing::searchFields.contains(ComboLeiBie.text()))
        return form.refuse(ComboLeiBie, {"请输入检索的依据！", "图书检索"});
    search(TxtKeyWords.text(), ComboLeiBie.text(), m_wording);
}

void SearchPage::search(const QString& keyword, const QString& field, const Wording& wording)
{
    form.attempt("检索错误", [&] {
        DataGrid2.showRows({shop.db, listing::search(field, keyword)});
        if (DataGrid2.rows().isEmpty())
            form.inform(wording.nothingFound, "图书检索");
        LabResult.setText("共找到 " + QString::number(DataGrid2.rows().size()) + wording.countSuffix);
    });
}

} // namespace book
