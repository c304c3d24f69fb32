#pragma once

#include "book/data/shop.h"
#include "pavrel/data/library.h"
#include "tests/support/user.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace test {

/// Makes every write beyond this many bytes of a file fail, as on a full disk; RLIM_INFINITY lifts the limit.
void limitFileSizes(unsigned long bytes);

/// What the sqlite3 shell, which has SQLite's own NOCASE and LIKE and none of our functions, gets for these
/// statements: the first column of each row, joined by ";", or the error.
QString asTheShell(const QString& path, const QString& statements);

/// Takes root's right to write any file away from the program's thread, or gives it back.
void obeyPermissions(bool obey);

/// A program folder with a real database, which the test reads and changes through a connection of its own.
class ProgramTest : public testing::Test {
protected:
    /// Long work of the database runs in place, so that each step of a test finds its outcome, and what the
    /// program says of it meanwhile is kept in `notices`.
    ProgramTest();
    ~ProgramTest() override;

    /// Fields joined by "|", rows by ";".
    QString sql(const QString& query, const db::Values& parameters = {});
    /// Every row of every table.
    QString everything();
    /// Makes a write fail, such as "INSERT ON Book", until the next call.
    void refuse(const QString& write);
    /// Damages the file as a change does that spilled into it before it was committed, when the journal beside it
    /// is then cut off and another program plays back what is left. The file lacks some rows without an error.
    void leaveHalfWritten(const QString& path, const QString& change);

    /// Puts a program of this name on the PATH. It leaves its arguments in the file whose path is returned.
    QString installTool(const QString& name);
    static void removeAllTools();

    /// Fails the test if a message box is still open, or if the shell finds the file damaged.
    void TearDown() override;

    QTemporaryDir folder;
    QString filePath; ///< of the database
    std::optional<db::Database> file;
    bool damagedOnPurpose = false;
    QStringList notices; ///< of the program's own thread
    User user;
    std::shared_ptr<void> program; ///< destroyed on the program's thread
};

/// The shop, with the accounts keeper, seller and M1 (a member), whose passwords are "admin" like the manager's.
class ShopTest : public ProgramTest {
protected:
    ShopTest();

    /// The suppliers S1 and S2, the category 文学 with its child 小说, and two titles in it: B1, with ten copies
    /// that S1 delivered at 12, and B2 with none.
    void addCatalogue();
    void start();
    /// Starts the program if it does not run yet.
    void signIn(const QString& id, const QString& password = "admin");
    void logOff();
};

class LibraryTest : public ProgramTest {
protected:
    LibraryTest();

    /// The readers 1 and 2 with a photo, and the books 1 to 5, of which 1 and 2 have the same title.
    void addStock();
    /// Writes a picture file and returns its path.
    QString makePhoto(const QString& name);
    /// Clicks the picture and answers the file picker.
    void choosePhoto(const QString& picture, const QString& path);
    void start();
    void signIn(const QString& id = "admin", const QString& password = "admin");
};

} // namespace test
