/*
 * Lists, adds, changes and removes customer feedback. Reads go to 客户反馈 and writes to 反馈信息. Changes
 * and deletions hand over the message as shown and a way to read it again, so that a newer one is
 * not overwritten.
 */
#include "book/data/feedback.h"

#include "platform/db/dates.h"

namespace book {
namespace {

// The order follows StoredFeedback: the seven fields of the message, then the date and the key.
const QString feedbackColumns = "姓名, 身份, 性别, 单位, 地址, 电子邮件, 反馈信息, 反馈日期, 流水号";

std::optional<StoredFeedback> findFeedback(db::Database& db, const QString& key)
{
    return db.find<StoredFeedback>("SELECT " + feedbackColumns + " FROM 客户反馈 WHERE 流水号 = ?", {key});
}

} // namespace

db::RowList listFeedback(db::Database& db)
{
    return {db, {.source = "客户反馈", .key = {"流水号"}, .columns = feedbackColumns}};
}

void addFeedback(db::Database& db, const Feedback& message)
{
    // Must name every field of Feedback in order of declaration; another field there stops this
    // from compiling.
    const auto& [name, role, sex, unit, address, email, text] = message;
    db.run("INSERT INTO 反馈信息 (姓名, 身份, 性别, 单位, 地址, 电子邮件, 反馈信息, 反馈日期) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {name, role, sex, unit, address, email, text, db::nowText()});
}

StoredFeedback updateFeedback(db::Database& db, const StoredFeedback& shown, const Feedback& message)
{
    const auto& [name, role, sex, unit, address, email, text] = message;
    // Taken once, so that the returned message carries the very time that was written.
    const QString now = db::nowText();
    db::updateAsShown(db, shown, [&] { return findFeedback(db, shown.key); },
        "UPDATE 反馈信息 SET 姓名 = ?, 身份 = ?, 性别 = ?, 单位 = ?, 地址 = ?, 电子邮件 = ?, 反馈信息 = ?, "
        "反馈日期 = ? WHERE 流水号 = ?",
        {name, role, sex, unit, address, email, text, now, shown.key});
    return {message, now, shown.key};
}

void removeFeedback(db::Database& db, const StoredFeedback& shown)
{
    db::deleteAsShown(db, shown, [&] { return findFeedback(db, shown.key); },
        "DELETE FROM 反馈信息 WHERE 流水号 = ?", {shown.key});
}

} // namespace book
