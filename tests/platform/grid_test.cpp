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
    EXPECT_EQ(currentCell(0), "1");
    EXPECT_TRUE(currentCell(4, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_FALSE(currentCell(3, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
}

TEST_F(GridTest, CopiesTheSelectedCellOrNothing)
{
    user.press("Ctrl+C");
    user.choose("MBSM_tongJi"); // loads the grid anew, without a current row
    user.press("Ctrl+C");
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
    EXPECT_EQ(currentCell(2), "B1");
}

} // namespace
} // namespace test
