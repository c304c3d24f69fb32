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

    bool operator==(const Policy&) const = default;
};

std::optional<Policy> findPolicy(db::Database& db, const QString& level);
/// Writes only over the policy as shown. Throws db::RowMissing or db::RowChanged if that is gone, and returns the
/// policy as it reads now.
Policy updatePolicy(db::Database& db, const Policy& shown, const Policy& policy);

/// The last level whose threshold `totalPaid` reaches, if any. Throws unless all five have a threshold.
std::optional<QString> levelReached(db::Database& db, qint64 totalPaid);

} // namespace book
