#pragma once

#include "platform/db/case_folding.h"
#include "platform/db/database.h"

// The two levels of book categories.
namespace book {

struct Category {
    QString id;
    QString name;
    QString parentId; ///< its own ID for a top-level category
};

QStringList topCategoryNames(db::Database& db);
/// The names of a top-level category and its children.
QStringList familyNames(db::Database& db, const QString& topId);

bool categoryIdExists(db::Database& db, const QString& id);
std::optional<QString> categoryIdOf(db::Database& db, const QString& name);
std::optional<QString> topCategoryIdOf(db::Database& db, const QString& name);
/// Throws db::KeyTaken where a category has the ID (图书分类号) or the name (图书分类) in some case.
void addCategory(db::Database& db, const Category& category);

} // namespace book
