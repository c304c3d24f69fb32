/*
 * Finds, adds and updates the titles in Book and reads their stock. titleColumns and valuesOf keep
 * the same order, on which the statements here rely. The stock starts at 0 and is changed by the
 * postings, not by an update here.
 */
#include "book/data/titles.h"

#include "platform/db/case_folding.h"
#include "platform/db/dates.h"
#include "platform/db/numbers.h"

namespace book {
namespace {

const QString titleColumns =
    "图书编号, 图书分类号, 书名, 出版社, 作者, 出版日期, 定价, 版次, ISBN, 丛书, 关键词, 内容简介";

// Gives thirteen values for the twelve columns of titleColumns: the last is the current time, for
// 入库时间. An update therefore renews that time too.
db::Values valuesOf(const Title& title)
{
    return {title.id, title.categoryId, title.name, title.publisher, title.author, title.published,
        db::toMoney(title.price), title.edition, title.isbn, title.series, title.keywords, title.summary,
        db::nowText()};
}

} // namespace

std::optional<Title> findTitle(db::Database& db, const QString& id)
{
    const db::Condition byId = db::same("图书编号", id);
    const auto row =
        db::keyed(db.all("SELECT " + titleColumns + " FROM Book WHERE " + byId.sql, byId.parameters), id);
    return row ? std::optional(row->as<Title>()) : std::nullopt;
}

QStringList titleIdsIn(db::Database& db, const QString& categoryId)
{
    return db.texts("SELECT 图书编号 FROM Book WHERE 图书分类号 = ? ORDER BY 图书编号", {categoryId});
}

// Empty means that there is no such title, which differs from a stock of 0: changeStock throws
// TitleMissing for the first and StockShort when a sale meets the second.
std::optional<qint64> stockOf(db::Database& db, const QString& id)
{
    const auto row = db.first("SELECT 库存量 FROM Book WHERE 图书编号 = ?", {id});
    return row ? std::optional(row->integer(0)) : std::nullopt;
}

void addTitle(db::Database& db, const Title& title)
{
    const db::Values values = valuesOf(title);
    db::Transaction transaction(db);
    db::requireNewKey(db, "Book", "图书编号", title.id);
    db.run("INSERT INTO Book (" + titleColumns
            + ", 入库时间, 库存量) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
        values);
    transaction.commit();
}

Title updateTitle(db::Database& db, const Title& shown, const Title& title)
{
    Title stored = title;
    // The ID stays as shown, whatever `title` holds, since it is what ?1 looks for.
    stored.id = shown.id;
    const db::Values values = valuesOf(stored);
    db::updateAsShown(
        db, shown, [&] { return findTitle(db, shown.id); },
        "UPDATE Book SET 图书分类号 = ?2, 书名 = ?3, 出版社 = ?4, 作者 = ?5, 出版日期 = ?6, "
        "定价 = ?7, 版次 = ?8, ISBN = ?9, 丛书 = ?10, 关键词 = ?11, 内容简介 = ?12, "
        "入库时间 = ?13 WHERE 图书编号 = ?1",
        values);
    return stored;
}

} // namespace book
