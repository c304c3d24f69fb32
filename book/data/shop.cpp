#include "book/data/shop.h"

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

} // namespace book
