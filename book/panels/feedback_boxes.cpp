#include "book/panels/feedback_boxes.h"

namespace book {

ui::Fields FeedbackBoxes::fields()
{
    return {TxtName, TxtDanWei, TxtDiZhi, TxtEmail, TxtInfo};
}

void FeedbackBoxes::show(const Feedback& message)
{
    TxtName.setText(message.name);
    sex.setText(message.sex);
    TxtDanWei.setText(message.unit);
    TxtDiZhi.setText(message.address);
    TxtEmail.setText(message.email);
    TxtInfo.setText(message.text);
}

Feedback FeedbackBoxes::entered(const QString& role) const
{
    return {TxtName.text(), role, sex.text(), TxtDanWei.text(), TxtDiZhi.text(), TxtEmail.text(), TxtInfo.text()};
}

bool FeedbackBoxes::check(ui::Form& form)
{
    return form.check("信息反馈",
        {
            required(TxtName, "请输入你的姓名!"),
            orElse(TxtDanWei, "未知"),
            orElse(TxtDiZhi, "未知"),
            orElse(TxtEmail, "未知"),
            required(TxtInfo, "请填写反馈信息!"),
        });
}

bool FeedbackBoxes::submit(ui::Form& form, Shop& shop, const ui::Handler& beforeThanks)
{
    if (!check(form) || !form.attempt("数据库错误", [&] { addFeedback(shop.db, entered(shop.UserShenFen)); }))
        return false;
    if (beforeThanks)
        beforeThanks();
    form.inform("感谢你的意见或建议！", "信息反馈");
    return true;
}

} // namespace book
