/*
 * Holds the state that the windows share and the rule for new numbers. signIn records the manager
 * and gives the session a check that reads the stored manager again; a text returned from it is
 * the reason for refusal, and nothing means consent.
 */
#include "pavrel/data/library.h"

#include <QDir>

#include <algorithm>

namespace pavrel {

NumberTaken::NumberTaken(QString next)
    : Error("编号已被其他程序占用，现改为" + next)
    , next(std::move(next))
{
}

NumbersUsedUp::NumbersUsedUp(const QString& label)
    : Error(label + "已用完：下一个编号将超过" + QString::number(longestNumber) + "位数字，无法再登记")
{
}

QString numberAfter(qint64 greatest, const QString& label)
{
    // Whole numbers throughout: 9999999999 and the greatest of 64 bits are followed by no number that fits.
    constexpr qint64 largest = 9'999'999'999;
    static_assert(longestNumber == 10);
    // Tested before adding, so the sum cannot overflow. 9999999998 still gives 9999999999; an
    // empty table's 0 gives "1".
    if (greatest >= largest)
        throw NumbersUsedUp(label);
    return QString::number(std::max<qint64>(greatest, 0) + 1);
}

Library::Library(const QString& programFolder)
    : folder(programFolder)
    , db(databasePath(programFolder), databaseFormat)
{
}

QString Library::databasePath(const QString& programFolder)
{
    return QDir(programFolder).filePath("library.mdb");
}

void Library::signIn(const Manager& manager)
{
    signedIn = manager;
    session.begin([this]() -> std::optional<QString> {
        const auto stored = findManager(db, signedIn->id);
        if (!stored || stored->id != signedIn->id)
            return "该管理员已经不存在，本次操作没有完成！\n请重新登录。";
        // Only a lost right refuses; one gained since the sign-in does not.
        if ((signedIn->keepsReaders && !stored->keepsReaders) || (signedIn->keepsBooks && !stored->keepsBooks))
            return "该管理员的权限已被更改，本次操作没有完成！\n请重新登录。";
        return std::nullopt;
    });
}

void Library::signOut()
{
    // The check reads `signedIn`, so the session ends before that is emptied.
    session.end();
    signedIn.reset();
}

QString Library::defaultPicturePath() const
{
    return QDir(folder).filePath("ico/photo.ico");
}

} // namespace pavrel
