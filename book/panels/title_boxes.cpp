#include "book/panels/title_boxes.h"

#include "platform/db/dates.h"
#include "platform/db/numbers.h"

namespace book {

void TitleBoxes::show(const Title& title)
{
    TxtBook.setText(title.name);
    TxtChuBanShe.setText(title.publisher);
    TxtZuoZhe.setText(title.author);
    TxtChuBanRQ.setText(title.published);
    TxtDingJia.setText(title.price);
    TxtBanCi.setText(title.edition);
    TxtISBN.setText(title.isbn);
    TxtCongShu.setText(title.series);
    TxtGuanJianCi.setText(title.keywords);
    TxtJianJie.setText(title.summary);
}

Title TitleBoxes::entered(const QString& id, const QString& categoryId) const
{
    return {id, categoryId, TxtBook.text(), TxtChuBanShe.text(), TxtZuoZhe.text(), TxtChuBanRQ.text(),
        TxtDingJia.text(), TxtBanCi.text(), TxtISBN.text(), TxtCongShu.text(), TxtGuanJianCi.text(),
        TxtJianJie.text()};
}

ui::Rules TitleBoxes::rules()
{
    return {
        required(TxtBook, "请填写图书名称！"),
        required(TxtChuBanShe, "请填写出版社名称！"),
        required(TxtZuoZhe, "请填写图书作者姓名！"),
        orElse(TxtChuBanRQ, db::nowText()),
        required(TxtDingJia, "请填写图书定价！"),
        money(TxtDingJia, "图书定价错误!", "图书定价超出了可以记录的范围!\n定价必须小于 1000000000."),
        orElse(TxtBanCi, "未知"),
        orElse(TxtISBN, "未知"),
        orElse(TxtCongShu, "无"),
        required(TxtGuanJianCi, "请填写图书关键词！"),
        orElse(TxtJianJie, "无"),
    };
}

QLayout* TitleBoxes::layout(const ui::Lines& above)
{
    TxtZuoZhe.setColumns(22);
    return ui::table(above
        + ui::Lines{
            {"图书名称：", TxtBook},
            {"出版社：", TxtChuBanShe, "作者：", TxtZuoZhe},
            {"出版日期：", TxtChuBanRQ, "定价：", TxtDingJia},
            {"版次：", TxtBanCi, "ISBN：", TxtISBN},
            {"丛书：", TxtCongShu, "关键词：", TxtGuanJianCi},
            {"内容简介：", TxtJianJie},
        });
}

} // namespace book
