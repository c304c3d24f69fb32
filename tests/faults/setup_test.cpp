#include "book/data/accounts.h"
#include "setup/new_database.h"
#include "tests/support/fixtures.h"

#include <QDir>

namespace test {
namespace {

TEST(Setup, CreatesOnceAndPrivately)
{
    const QTemporaryDir folder;
    book::Shop shop(folder.path());
    EXPECT_TRUE(setup::createShop(folder.path(), "first"));
    EXPECT_FALSE(setup::createShop(folder.path(), "second"));
    EXPECT_EQ(book::authenticate(shop.db, "admin", "first"), "经理");
    EXPECT_EQ(book::authenticate(shop.db, "guest", "guest"), "游客");
    EXPECT_FALSE(
        QFile::permissions(book::Shop::databasePath(folder.path())) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(QDir(folder.filePath("DataBase")).entryList(QDir::Files), QStringList{"VeskDataBase.mdb"});
}

TEST(Setup, LeavesNothingBehindWhenItRefuses)
{
    const QTemporaryDir folder;
    for (const char* password : {"", "12345678901", "a\nb"})
        EXPECT_THROW(setup::createLibrary(folder.path(), password), db::Error) << password;
    EXPECT_THROW(setup::createShop(folder.path(), QString(65, 'x')), db::Error);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    ASSERT_TRUE(QFile(folder.filePath("library.mdb-journal")).open(QIODevice::WriteOnly));
    EXPECT_THROW(setup::createLibrary(folder.path(), "admin"), db::Error);
}

} // namespace
} // namespace test
