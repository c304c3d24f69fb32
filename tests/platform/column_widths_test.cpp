/*
 * Fills Book with 200 rows of long texts, shows them to the signed-in user in an unmaximized
 * window, and checks how the grid shares out a given width among its columns. Each test sets the
 * window's width or changes the data, then reads back from the GUI which columns are too narrow
 * for a row and whether the grid scrolls sideways. The expected captions are joined by '|' in the
 * order of the columns.
 */
#include "platform/ui/grid.h"
#include "tests/support/fixtures.h"

#include <QHeaderView>
#include <QScrollBar>

namespace test {
namespace {

/// The catalogue with long texts, in a frame whose width the test sets.
class ColumnWidthsTest : public ShopTest {
protected:
    ColumnWidthsTest()
    {
        // i runs from 100 to 299, so the keys have one length and run from 9787111544100 to
        // 9787111544299.
        sql(R"(
            WITH RECURSIVE n(i) AS (VALUES (100) UNION ALL SELECT i + 1 FROM n WHERE i < 299)
            INSERT INTO Book (图书编号, 关键词, 书名, 作者, 出版社, ISBN, 内容简介, 定价, 库存量)
            SELECT '9787111544' || i, '系统', '深入理解计算机系统（原书第3版）英文影印典藏本',
                '[美] 兰德尔·布莱恩特 著；龚奕利 译', '机械工业出版社', '978-7-111-54493-7',
                '本书从程序员的视角详细阐述计算机系统的本质概念，并展示这些概念如何影响程序', 139, 12 FROM n)");
        signIn("admin");
        actOnGui([] { QApplication::activeWindow()->showNormal(); });
    }

    static ui::Grid& grid() { return static_cast<ui::Grid&>(User::find("DataGrid1")); }
    static void setWidth(int width)
    {
        actOnGui([=] { QApplication::activeWindow()->resize(width, 600); });
    }
    static bool scrollsSideways()
    {
        return readOnGui([] { return grid().horizontalScrollBar()->maximum() > 0; });
    }

    /// The captions of the columns that are too narrow for their cell in this row.
    static QString cutColumns(int row = 0)
    {
        return readOnGui([=] {
            QStringList captions;
            const QAbstractItemModel& model = *grid().model();
            for (int column = 0; column < model.columnCount(); ++column) {
                const QString text = model.index(row, column).data().toString();
                // A cell that needs exactly the column's width, with the 8 added, still counts as
                // whole.
                if (grid().fontMetrics().horizontalAdvance(text) + 8 > grid().columnWidth(column))
                    captions.append(model.headerData(column, Qt::Horizontal).toString());
            }
            return captions.join('|');
        });
    }
};

TEST_F(ColumnWidthsTest, TheLongestTextsGiveWayAndFiguresNever)
{
    const QList<std::tuple<int, QString, bool>> cases{
        {1366, "书名|内容简介", false},
        {900, "书名|作者|出版社|内容简介", false},
        {600, "书名|作者|出版社|内容简介", true},
        {1700, "内容简介", false},
        {2200, "", false},
    };
    for (const auto& [width, cut, scrolls] : cases) {
        setWidth(width);
        EXPECT_EQ(cutColumns(), cut) << width;
        EXPECT_EQ(scrollsSideways(), scrolls) << width;
    }
}

TEST_F(ColumnWidthsTest, ALongerNumberFurtherDownGetsItsRoom)
{
    // In the order of the keys, 200 is the 101st number from 100 on, hence row 100 below. The
    // price is missing from the expected captions, so its column must have grown.
    sql("UPDATE Book SET 定价 = 123456789.25 WHERE 图书编号 = '9787111544200'");
    setWidth(1000);
    actOnGui([] { grid().verticalScrollBar()->setValue(95); });
    EXPECT_EQ(cutColumns(100), "书名|作者|出版社|内容简介");
    EXPECT_FALSE(scrollsSideways());
}

TEST_F(ColumnWidthsTest, ADraggedColumnOutlastsAResizeAndAReload)
{
    setWidth(1000);
    actOnGui([] { grid().horizontalHeader()->resizeSection(2, 444); });
    setWidth(900);
    user.choose("findall");
    EXPECT_EQ(readOnGui([] { return grid().columnWidth(2); }), 444);
}

TEST_F(ColumnWidthsTest, ACellIsOneLine)
{
    // Each separator gives one blank, but \r and \n are replaced singly, hence the two blanks
    // before 外.
    sql("UPDATE Book SET 书名 = ?", {QString("上\u2028中\u2029下\r\n外\t传")});
    user.choose("findall");
    EXPECT_EQ(user.column("DataGrid1", "书名").section('|', 0, 0), "上 中 下  外 传");
}

} // namespace
} // namespace test
