#pragma once

#include "pavrel/data/managers.h"
#include "platform/db/database.h"
#include "platform/db/session.h"

namespace pavrel {

inline constexpr db::Format databaseFormat{0x50415652, 3, 1, 2};

/// The boxes for a manager's ID and password take no more.
inline constexpr int longestCredential = 10;
/// The boxes for a reader's or a book's number take no more.
inline constexpr int longestNumber = 10;

/// Another copy of the program has taken the number shown for a new record since it was shown.
struct NumberTaken : db::Error {
    explicit NumberTaken(QString next);

    QString next; ///< the number that the record would be stored under now
};

/// The next number would no longer fit the boxes and the columns: no record can be registered under it.
struct NumbersUsedUp : db::Error {
    explicit NumbersUsedUp(const QString& label);
};

/// The number after the greatest one given, in decimal digits; "1" while none was. Throws NumbersUsedUp where it
/// has more than `longestNumber` digits, with the label of its box.
QString numberAfter(qint64 greatest, const QString& label);

/// What the windows of one run share. It is made in main and passed by reference.
struct Library {
    explicit Library(const QString& programFolder);

    static QString databasePath(const QString& programFolder);
    QString defaultPicturePath() const;

    /// From now on each write is refused where the manager is gone or has lost a right held at the sign-in.
    void signIn(const Manager& manager);
    void signOut();

    QString folder;
    db::Database db;
    db::Session session{db};
    std::optional<Manager> signedIn;
};

} // namespace pavrel
