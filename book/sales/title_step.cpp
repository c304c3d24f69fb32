/*
 * Lets the user name a title by its ID and hands it to the derived step. Leaving the box previews
 * the title, while the button looks it up again, records it in the shared Shop and calls goOn.
 */
#include "book/sales/title_step.h"

namespace book {

TitleStep::TitleStep(Shop& shop, const QString& name, const QString& caption)
    : ShopDialog(shop, name, caption, EndProgram)
{
    setContent(ui::column({
        ui::group("图书资料", m_boxes.layout({{"图书编号：", TxtBianHao, ui::stretch}})),
        ui::group("信息管理", ui::buttonRow({CmdUpdate, CmdClose})),
    }));
    onLeave(TxtBianHao, [this] { showNamed(); });
    onClick(CmdUpdate, [this] {
        attempt({"检索数据库失败！无法找到相关记录！", "数据库出错"}, [this] { choose(); });
    });
    setCancelButton(CmdClose);
}

void TitleStep::showNamed()
{
    // An empty box may be left without a message; only choose insists on an ID.
    if (TxtBianHao.isEmpty())
        return;
    attempt(lookUpFailed, [this] {
        if (const auto title = findTitle(db(), TxtBianHao.text()))
            m_boxes.show(*title);
        else
            refuseText(TxtBianHao, {"该图书编号不存在!", "图书销售"});
    });
}

void TitleStep::choose()
{
    if (!check("图书销售", {required(TxtBianHao, "请填写图书编号！")}))
        return;
    const auto title = checkFenLei(TxtBianHao.text());
    if (!title)
        return refuseText(TxtBianHao, {"该图书编号不存在,请重试!", "图书销售"});
    // Must come before goOn, since FrmTHBook checks shop().BookID there.
    shop().chooseTitle(*title);
    goOn();
}

std::optional<Title> TitleStep::checkFenLei(const QString& id)
{
    return existenceCheck(*this, shop(), "图书销售", findTitle, id);
}

} // namespace book
