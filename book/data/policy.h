#pragma once

#include "platform/db/database.h"

// Member levels: what each costs and what it grants.
namespace book {

/// The level of a new member and of a non-member. It has no policy and means the factor 1.
inline const QString noLevel = "☆☆☆☆☆";
inline const QStringList memberLevels{"★☆☆☆☆", "★★☆☆☆", "★★★☆☆", "★★★★☆", "★★★★★"};

struct Policy {
    QString level;
    QString threshold;
    QString factor;
    QString gift;
    QString note;
};

std::optional<Policy> findPolicy(db::Database& db, const QString& level);
void updatePolicy(db::Database& db, const Policy& policy);

/// The last level whose threshold `totalPaid` reaches, if any. Throws unless all five have a threshold.
std::optional<QString> levelReached(db::Database& db, qint64 totalPaid);

} // namespace book
