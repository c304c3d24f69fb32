#pragma once

#include "platform/db/case_folding.h"
#include "platform/db/database.h"

// The table Book: one row a title.
namespace book {

struct Title {
    QString id;
    QString categoryId;
    QString name;
    QString publisher;
    QString author;
    QString published;
    QString price;
    QString edition;
    QString isbn;
    QString series;
    QString keywords;
    QString summary;

    bool operator==(const Title&) const = default;
};

std::optional<Title> findTitle(db::Database& db, const QString& id);
QStringList titleIdsIn(db::Database& db, const QString& categoryId);
std::optional<qint64> stockOf(db::Database& db, const QString& id);

/// With a stock of 0. Throws db::KeyTaken where a title has the ID in some case.
void addTitle(db::Database& db, const Title& title);
/// Writes only over the title as shown, under its ID, and leaves the stock alone. Throws db::RowMissing or
/// db::RowChanged if that is gone, and returns the title as stored.
Title updateTitle(db::Database& db, const Title& shown, const Title& title);

} // namespace book
