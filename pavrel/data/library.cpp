#include "pavrel/data/library.h"

#include <QDir>

namespace pavrel {

NumberTaken::NumberTaken(QString next)
    : Error("编号已被其他程序占用，现改为" + next)
    , next(std::move(next))
{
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

QString Library::defaultPicturePath() const
{
    return QDir(folder).filePath("ico/photo.ico");
}

} // namespace pavrel
