#pragma once

#include "book/data/titles.h"
#include "platform/db/database.h"
#include "platform/db/session.h"

namespace book {

inline constexpr db::Format databaseFormat{0x424F4F4B, 3, 1, 2};

/// The sign-in boxes take no more, so a longer ID or password could never be used.
inline constexpr int longestCredential = 64;

/// What the windows of one run share. It is made in main and passed by reference.
struct Shop {
    explicit Shop(const QString& programFolder);

    static QString databasePath(const QString& programFolder);

    void chooseTitle(const Title& title);

    /// From now on each write is refused where the account is gone or its role is no longer this one.
    void signIn(const QString& id, const QString& role);
    void signOut();

    QString folder;
    db::Database db;

    // Who is signed in
    QString UserShenFen; ///< the role; empty while nobody is
    bool IsLogIn = false;
    QString UserID; ///< as stored; it outlives a log-off
    db::Session session{db};

    // What one step of a stock-in, a sale or a return has chosen for the next
    QString GYSID;
    QString GYSName;
    QString BookID;
    QString BookDingJia;
    QString BookName;
    QString HYCard;
    QString HYName;
    QString HYDengJi;
};

} // namespace book
