#include "book/catalogue/category_creation.h"

#include "book/catalogue/category_cascade.h"
#include "book/catalogue/stock_in_title.h"
#include "book/data/categories.h"

namespace book {

FrmNewLei::FrmNewLei(Shop& shop)
    : ShopDialog(shop, "FrmNewLei", "新书登记  添加类别", EndProgram)
{
    setContent(ui::column({
        ui::table({
            {"类别编号：", TxtBianHao},
            {"类别名称：", TxtLeiBie},
            {"所属父类：", ComboFuLei},
        }),
        "说明：创建第一级分类请不要选择“所属父类”，创建子类请选择父类。",
        ui::buttonRow({CmdNewGYS, CmdLei, CmdClose}),
    }));
    const auto goBack = [this, &shop] { continueWith<FrmBook>(shop); };
    onPick(ComboFuLei, [this] { verifyPickedParent(); });
    onClick(CmdNewGYS, [this] { save([this] { startNext(); }); });
    onClick(CmdLei, [this, goBack] { save(goBack); });
    setCancelButton(CmdClose, goBack);
}

void FrmNewLei::activated()
{
    attempt(lookUpFailed, [this] { ComboFuLei.offer(QStringList{""} + topCategoryNames(db())); });
}

void FrmNewLei::verifyPickedParent()
{
    if (!ComboFuLei.isEmpty())
        attempt({"检索数据库失败！找不到该类别！", "数据库出错"},
            [this] { db::existing(topCategoryIdOf(db(), ComboFuLei.text())); });
}

void FrmNewLei::save(const ui::Handler& afterwards)
{
    if (!check(
            "创建分类", {requiredId(TxtBianHao, "请填写图书分类号!"), required(TxtLeiBie, "请填写图书分类名称!")}))
        return;
    if (checkFenLei(*this, shop(), TxtLeiBie.text()))
        return refuseText(TxtLeiBie, {"图书分类名称不唯一，请另选一个！", "创建分类"});
    if (!ComboFuLei.isEmpty() && !checkFenLei(*this, shop(), ComboFuLei.text()))
        return refuse(ComboFuLei, {"所选父类不存在！请重试！", "选择父类"});
    attempt({"更新数据库失败!", "数据库出错"}, [&] {
        const QString FenLeiID =
            ComboFuLei.isEmpty() ? TxtBianHao.text() : db::existing(topCategoryIdOf(db(), ComboFuLei.text()));
        if (checkGYSID(TxtBianHao.text()))
            return refuseText(TxtBianHao, {"图书分类编号不唯一，请另选一个！", "创建分类"});
        try {
            addCategory(db(), {TxtBianHao.text(), TxtLeiBie.text(), FenLeiID});
        } catch (const db::KeyTaken& taken) { // by another copy of the program, since the window looked
            if (taken.column == "图书分类")
                return refuseText(TxtLeiBie, {"图书分类名称不唯一，请另选一个！", "创建分类"});
            return refuseText(TxtBianHao, {"图书分类编号不唯一，请另选一个！", "创建分类"});
        }
        inform("创建分类成功！", "创建分类");
        afterwards();
    });
}

void FrmNewLei::startNext()
{
    ui::clearFields({TxtBianHao, TxtLeiBie});
    ComboFuLei.showPrompt();
    TxtBianHao.setFocus();
}

bool FrmNewLei::checkGYSID(const QString& id)
{
    return existenceCheck(*this, shop(), "创建类别", categoryIdExists, id);
}

} // namespace book
