/*
 * Looks at a grid of 5000 sales whose rows are fetched as they come into sight, and checks what it
 * shows at its end, under a lock held by another connection, and on a damaged file. The fixture
 * adds the sales, signs in, opens the list and makes its first row the current one. From there the
 * tests move with keys and read cells of the current row, so each step depends on where the one
 * before left it.
 */
#include "platform/ui/grid.h"
#include "tests/support/fixtures.h"

#include <QClipboard>
#include <QElapsedTimer>

namespace test {
namespace {

class GridTest : public ShopTest {
protected:
    GridTest()
    {
        addCatalogue();
        sql("WITH RECURSIVE n(i) AS (VALUES (1) UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
            "INSERT INTO 售书记录 SELECT 'B1', i, 'Guest', 1, 1, '2020-1-1.', '<b>无</b>', NULL FROM n");
        signIn("seller");
        user.choose("MBSM_tongJi");
        user.clickRow("DataGrid6", 0);
    }

    // Without a current row the index is invalid, and so is the value returned.
    static QVariant currentCell(int column, int role = Qt::DisplayRole)
    {
        return readOnGui([=] {
            return static_cast<ui::Grid&>(User::find("DataGrid6"))
                .currentIndex()
                .siblingAtColumn(column)
                .data(role);
        });
    }
};

TEST_F(GridTest, JumpsToItsTrueEndAndAlignsNumbersRight)
{
    EXPECT_EQ(currentCell(0), "5000");
    user.type("x"); // no search through all rows, and no editing
    user.press("Ctrl+End");
    // The newest sale comes first, so the last row is number 1. Ctrl+End must reach it although
    // the rows between have not been fetched.
    EXPECT_EQ(currentCell(0), "1");
    EXPECT_TRUE(currentCell(4, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_FALSE(currentCell(3, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
}

TEST_F(GridTest, CopiesTheSelectedCellOrNothing)
{
    user.press("Ctrl+C");
    user.choose("MBSM_tongJi"); // loads the grid anew, without a current row
    user.press("Ctrl+C");
    // The second Ctrl+C had nothing to copy and must leave the clipboard as the first one filled
    // it.
    EXPECT_EQ(readOnGui([] { return QGuiApplication::clipboard()->text(); }), "5000");
}

TEST_F(GridTest, DoesNotWaitForALockAndCatchesUpAfterwards)
{
    sql("BEGIN EXCLUSIVE");
    QElapsedTimer clock;
    clock.start();
    user.press("PgDown", 5);
    EXPECT_FALSE(currentCell(0).isValid());
    EXPECT_LT(clock.elapsed(), 20'000) << "waiting for each cell in sight would take minutes";
    sql("COMMIT");
    // No key is pressed after the lock has gone; the grid has to fetch the row by itself.
    EXPECT_EQ(currentCell(2), "B1");
}

TEST_F(GridTest, TellsOfADamagedPageOnceForEachList)
{
    // The page of the titles, which the rows need and their keys do not.
    damagedOnPurpose = true;
    QFile bytes(book::Shop::databasePath(folder.path()));
    ASSERT_TRUE(bytes.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    const qint64 pageSize = sql("PRAGMA page_size").toLongLong();
    // The division drops the remainder, so the title's offset becomes the number of its page,
    // counted from 0.
    const qint64 page = bytes.readAll().indexOf("红楼梦") / pageSize;
    bytes.seek(page * pageSize);
    // The first byte of a b-tree page tells its type, and 0 is none that SQLite knows, so reading
    // the page reports damage.
    bytes.putChar(0);
    sql("UPDATE 书店简介 SET 备注 = ''"); // makes the program drop the pages that it has cached

    user.press("Ctrl+End");
    user.seesPart("已损坏", "Pavrel", Icon::Critical);
    user.press("PgUp", 3);
    EXPECT_EQ(user.window(), "FrmMain");
    user.choose("MBSM_tongJi");
    user.seesPart("已损坏", "Pavrel", Icon::Critical);
}

TEST_F(GridTest, TellsOfRowsThatADamagedFileLostAndNotOfRowsDeletedMeanwhile)
{
    sql("DELETE FROM 售书记录 WHERE 流水号 BETWEEN 4000 AND 4900"); // by another copy, after the keys were read
    user.press("PgDown", 10);
    EXPECT_EQ(user.window(), "FrmMain");

    // The long remarks and the deletion of each third sale touch pages throughout the table.
    leaveHalfWritten(book::Shop::databasePath(folder.path()),
        "UPDATE 售书记录 SET 备注 = printf('%.*c', 300, 'x'); DELETE FROM 售书记录 WHERE 流水号 % 3 = 0");

    user.choose("MBSM_tongJi");
    user.press("Ctrl+End");
    user.seesPart("已损坏", "Pavrel", Icon::Critical);
    user.press("PgUp", 10);
    EXPECT_EQ(user.window(), "FrmMain");
}

} // namespace
} // namespace test
