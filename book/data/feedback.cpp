#include "book/data/feedback.h"

#include "platform/db/dates.h"

namespace book {

db::RowList listFeedback(db::Database& db)
{
    return {db,
        {.source = "客户反馈",
            .key = {"流水号"},
            .columns = "姓名, 身份, 性别, 单位, 地址, 电子邮件, 反馈信息, 反馈日期, 流水号"}};
}

void addFeedback(db::Database& db, const Feedback& message)
{
    const auto& [name, role, sex, unit, address, email, text] = message;
    db.run("INSERT INTO 反馈信息 (姓名, 身份, 性别, 单位, 地址, 电子邮件, 反馈信息, 反馈日期) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {name, role, sex, unit, address, email, text, db::nowText()});
}

void updateFeedback(db::Database& db, const QString& key, const Feedback& message)
{
    const auto& [name, role, sex, unit, address, email, text] = message;
    db.update("UPDATE 反馈信息 SET 姓名 = ?, 身份 = ?, 性别 = ?, 单位 = ?, 地址 = ?, 电子邮件 = ?, 反馈信息 = ?, "
              "反馈日期 = ? WHERE 流水号 = ?",
        {name, role, sex, unit, address, email, text, db::nowText(), key});
}

void removeFeedback(db::Database& db, const QString& key)
{
    db.run("DELETE FROM 反馈信息 WHERE 流水号 = ?", {key});
}

} // namespace book
