/*
 * Holds the state that the windows share: the open database, who is signed in, and the title
 * chosen for the next step.
 */
#include "book/data/shop.h"

#include "book/data/accounts.h"

#include <QDir>

namespace book {

Shop::Shop(const QString& programFolder)
    : folder(programFolder)
    , db(databasePath(programFolder), databaseFormat)
{
}

QString Shop::databasePath(const QString& programFolder)
{
    return QDir(programFolder).filePath("DataBase/VeskDataBase.mdb");
}

void Shop::chooseTitle(const Title& title)
{
    BookID = title.id;
    BookName = title.name;
    BookDingJia = title.price;
}

void Shop::signIn(const QString& id, const QString& role)
{
    UserShenFen = role;
    UserID = id;
    IsLogIn = true;
    // The check reads UserID and UserShenFen through `this` whenever it runs, so both are set
    // first and the Shop must stay where it is.
    session.begin([this]() -> std::optional<QString> {
        const auto stored = roleOfAccount(db, UserID);
        if (!stored)
            return "该帐号已经不存在，本次操作没有完成！\n请重新登录。";
        if (*stored != UserShenFen)
            return "该帐号的身份已被更改为" + *stored + "，本次操作没有完成！\n请重新登录。";
        return std::nullopt;
    });
}

void Shop::signOut()
{
    // The session ends before the role is cleared, since its check compares against that role.
    session.end();
    UserShenFen.clear();
    IsLogIn = false;
}

} // namespace book
