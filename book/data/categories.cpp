/*
 * Reads and adds book categories in one table that holds both levels, where a top-level category
 * is its own parent. Lookups by name fetch the matching rows and leave the choice among them to
 * db::keyed.
 */
#include "book/data/categories.h"

#include "platform/db/case_folding.h"

namespace book {

QStringList topCategoryNames(db::Database& db)
{
    return db.texts("SELECT 图书分类 FROM 图书分类 WHERE 所属父类编号 = 图书分类号 ORDER BY rowid");
}

// One condition finds the whole family: for topId A, both the row A with parent A and a child B
// with parent A match.
QStringList familyNames(db::Database& db, const QString& topId)
{
    return db.texts("SELECT 图书分类 FROM 图书分类 WHERE 所属父类编号 = ? ORDER BY rowid", {topId});
}

bool categoryIdExists(db::Database& db, const QString& id)
{
    const db::Condition byId = db::same("图书分类号", id);
    return db.exists("SELECT 1 FROM 图书分类 WHERE " + byId.sql, byId.parameters);
}

std::optional<QString> categoryIdOf(db::Database& db, const QString& name)
{
    const db::Condition byName = db::same("图书分类", name);
    const auto row =
        db::keyed(db.all("SELECT 图书分类, 图书分类号 FROM 图书分类 WHERE " + byName.sql, byName.parameters), name);
    return row ? std::optional(row->text(1)) : std::nullopt;
}

// Unlike categoryIdOf(), passes over children: a name that only a child bears gives nothing.
std::optional<QString> topCategoryIdOf(db::Database& db, const QString& name)
{
    const db::Condition byName = db::same("图书分类", name);
    const auto row = db::keyed(
        db.all("SELECT 图书分类, 图书分类号 FROM 图书分类 WHERE " + byName.sql + " AND 所属父类编号 = 图书分类号",
            byName.parameters),
        name);
    return row ? std::optional(row->text(1)) : std::nullopt;
}

void addCategory(db::Database& db, const Category& category)
{
    db::Transaction transaction(db);
    // A taken ID or name throws before commit(), so nothing is inserted.
    db::requireNewKey(db, "图书分类", "图书分类号", category.id);
    db::requireNewKey(db, "图书分类", "图书分类", category.name);
    db.run("INSERT INTO 图书分类 (图书分类号, 图书分类, 所属父类编号) VALUES (?, ?, ?)",
        {category.id, category.name, category.parentId});
    transaction.commit();
}

} // namespace book
