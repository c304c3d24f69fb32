/*
 * Narrows the titles by category and lets the user pick one for the stock-in. A category reported
 * by the cascade fills the list of IDs, and a picked ID shows that title's data. The select button
 * looks the title up again, hands it to the shop and goes on to the posting dialog.
 */
#include "book/catalogue/stock_in_title.h"

#include "book/catalogue/category_creation.h"
#include "book/catalogue/stock_in_posting.h"
#include "book/catalogue/title_editors.h"

namespace book {

FrmBook::FrmBook(Shop& shop)
    : ShopDialog(shop, "FrmBook", "新书入库  选择品种", EndProgram)
    , m_cascade(
          *this, shop, "请选择图书分类", "图书登记", [this](const auto& categoryId) { listTitles(categoryId); })
{
    setContent(ui::column({
        ui::group("选择品种", m_boxes.layout({m_cascade.line(), {"选择图书：", ComboPinZhong, ui::stretch}})),
        ui::group("信息管理", ui::buttonRow({CmdNewGYS, CmdLei, CmdSelect, CmdUpdate, CmdClose})),
    }));
    ComboPinZhong.holdIds();
    onPick(ComboPinZhong, [this] { showPicked(); });
    onClick(CmdNewGYS, [this, &shop] { continueWith<FrmNewBook>(shop); });
    onClick(CmdLei, [this, &shop] { continueWith<FrmNewLei>(shop); });
    onClick(CmdSelect, [this] { choose(); });
    onClick(CmdUpdate, [this, &shop] { ui::openDialog<FrmBookMemo>(*this, shop); });
    setCancelButton(CmdClose);
}

void FrmBook::activated()
{
    m_cascade.refill();
}

void FrmBook::listTitles(const std::optional<QString>& categoryId)
{
    // Without a category ID the list of titles stays as it was.
    if (!categoryId)
        return warn("找不到该类别!", "检索分类");
    ComboPinZhong.offer(titleIdsIn(db(), *categoryId));
    if (ComboPinZhong.count() == 0)
        warn("目前该类别没有图书资料，请先进行登记!或选择该类别的子类。", "选择子类");
}

void FrmBook::showPicked()
{
    if (ComboPinZhong.isEmpty())
        return;
    attempt(lookUpFailed, [this] {
        if (const auto title = findTitle(db(), ComboPinZhong.text()))
            m_boxes.show(*title);
        else
            refuse(ComboPinZhong, {"该图书编号不存在!", "检索品种"});
    });
}

void FrmBook::choose()
{
    if (!check("选择品种", {required(ComboPinZhong, "请选择图书品种！")}))
        return;
    // Looked up afresh rather than taken from the boxes, as the title may have been changed or
    // removed since it was shown.
    const auto title = checkGYSID(ComboPinZhong.text());
    if (!title)
        return refuse(ComboPinZhong, {"该图书编号不存在!", "选择品种"});
    // Must come before the next dialog opens, which reads the title from the shop.
    shop().chooseTitle(*title);
    continueWith<FrmBookDengJi>(shop());
}

std::optional<Title> FrmBook::checkGYSID(const QString& id)
{
    std::optional<Title> title;
    // Throwing leaves choose() at once, so that a failed lookup is not reported as a missing
    // title.
    if (!attempt({"检验品种失败！", "数据库出错"}, [&] { title = findTitle(db(), id); }))
        throw ui::Shown();
    return title;
}

} // namespace book
