/*
 * Creates both databases in temporary folders to check what setup leaves on disk and what it
 * refuses, then starts the two real programs without a usable display to check that they fail with
 * one plain line.
 */
#include "book/data/accounts.h"
#include "setup/new_database.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QProcess>

namespace test {
namespace {

TEST(Setup, CreatesOnceAndPrivately)
{
    const QTemporaryDir folder;
    book::Shop shop(folder.path());
    EXPECT_TRUE(setup::createShop(folder.path(), "first"));
    EXPECT_FALSE(setup::createShop(folder.path(), "second"));
    EXPECT_EQ(book::authenticate(shop.db, "admin", "first")->role, "经理");
    EXPECT_EQ(book::authenticate(shop.db, "guest", "guest")->role, "游客");
    EXPECT_FALSE(
        QFile::permissions(book::Shop::databasePath(folder.path())) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(QDir(folder.filePath("DataBase")).entryList(QDir::Files), QStringList{"VeskDataBase.mdb"});
}

TEST(Setup, LeavesNothingBehindWhenItRefuses)
{
    const QTemporaryDir folder;
    for (const char* password : {"", "12345678901", "a\nb", "密码", "ａ"})
        EXPECT_THROW(setup::createLibrary(folder.path(), password), db::Error) << password;
    EXPECT_THROW(setup::createShop(folder.path(), QString(65, 'x')), db::Error);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    // The temporary QFile creates an empty journal and closes it at once. Without any database
    // beside it, this leftover alone must stop the creation, since a new file would otherwise
    // stand next to a foreign journal.
    ASSERT_TRUE(QFile(folder.filePath("library.mdb-journal")).open(QIODevice::WriteOnly));
    EXPECT_THROW(setup::createLibrary(folder.path(), "admin"), db::Error);
}

TEST(Start, WithoutAnXDisplayEachProgramSaysSoPlainly)
{
    for (const char* program : {BOOK, PAVREL})
        for (const char* setting : {"DISPLAY=", "DISPLAY=:4095", "QT_QPA_PLATFORM=wayland;xcb"}) {
            // The environment given here replaces the inherited one entirely, so a display of the
            // machine that runs the tests can't reach the program.
            QProcess started;
            started.setEnvironment({"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", setting});
            started.start(program, {});
            ASSERT_TRUE(started.waitForFinished());
            EXPECT_EQ(started.exitCode(), EXIT_FAILURE) << setting;
            EXPECT_THAT(started.readAllStandardError().toStdString(),
                testing::MatchesRegex("[^\n]* needs a display[^\n]*Xwayland.\n"));
        }
}

} // namespace
} // namespace test
