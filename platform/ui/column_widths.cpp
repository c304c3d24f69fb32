#include "platform/ui/column_widths.h"

#include "platform/ui/application.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <bit>
#include <numeric>

namespace ui {
namespace {

/// IDs, levels, dates and telephone numbers are stored as texts, so only their captions tell them from words.
bool namesFigures(const QString& caption)
{
    static const QStringList endings{"号", "ID", "ISBN", "等级", "日期", "时间", "电话", "手机", "传真"};
    return std::ranges::any_of(endings, [&](const QString& ending) { return caption.endsWith(ending); });
}

} // namespace

ColumnWidths::ColumnWidths(QTableView& grid)
    : QObject(&grid)
    , m_grid(grid)
{
    grid.viewport()->installEventFilter(this);
    connect(grid.model(), &QAbstractItemModel::modelReset, this, &ColumnWidths::startOver);
    connect(grid.model(), &QAbstractItemModel::dataChanged, this, &ColumnWidths::fit);
    connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, this, &ColumnWidths::fit);
    connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this, [this] { m_dragged = currentWidths(); });
}

bool ColumnWidths::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fit();
    return false;
}

void ColumnWidths::startOver()
{
    m_columns.clear();
    for (int column = 0; column < m_grid.model()->columnCount(); ++column) {
        const QString caption = m_grid.model()->headerData(column, Qt::Horizontal).toString();
        m_columns.append({.caption = m_grid.fontMetrics().horizontalAdvance(caption) + pixels(120),
            .staysWhole = namesFigures(caption)});
    }
    if (m_dragged.size() == m_columns.size())
        apply(m_dragged);
    else
        fitFrom(0);
}

void ColumnWidths::fit()
{
    fitFrom(m_grid.verticalScrollBar()->value());
}

void ColumnWidths::fitFrom(int firstRow)
{
    if (m_columns.isEmpty() || m_dragged.size() == m_columns.size())
        return;
    measureScreenful(firstRow);
    apply(shareOut(m_grid.viewport()->width()));
}

// These rows are about to be painted, so they are fetched and laid out in any case.
void ColumnWidths::measureScreenful(int firstRow)
{
    const QAbstractItemModel& model = *m_grid.model();
    const int inSight = m_grid.viewport()->height() / m_grid.verticalHeader()->defaultSectionSize() + 1;
    QStyleOptionViewItem option;
    option.font = m_grid.font();

    for (int row = firstRow; row < std::min(firstRow + inSight, model.rowCount()); ++row) {
        for (int index = 0; index < m_columns.size(); ++index) {
            Column& column = m_columns[index];
            const QModelIndex cell = model.index(row, index);
            const int gridLine = 1;
            column.content =
                std::max(column.content, m_grid.itemDelegate()->sizeHint(option, cell).width() + gridLine);
            if (cell.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight) // a number
                column.staysWhole = true;
        }
    }
}

// All columns are held to one limit, the highest at which they fit. So it is the longest that give way.
QList<int> ColumnWidths::shareOut(int room) const
{
    const int readable = pixels(900);
    const int air = pixels(120);
    const auto widthsUnder = [&](int limit) {
        QList<int> widths;
        for (const auto& [caption, content, staysWhole] : m_columns) {
            const int least = std::max(caption, staysWhole ? content : std::min(content, readable));
            widths.append(std::clamp(limit, least, std::max(caption, content) + air));
        }
        return widths;
    };
    int limit = 0;
    for (int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(room))); step > 0; step /= 2)
        if (const QList<int> widths = widthsUnder(limit + step); std::reduce(widths.begin(), widths.end()) <= room)
            limit += step;
    return widthsUnder(limit);
}

// Without the header's signal, which would count as a drag and have the grid painted a second time.
void ColumnWidths::apply(const QList<int>& widths)
{
    if (widths == currentWidths())
        return;
    QSignalBlocker silence(m_grid.horizontalHeader());
    for (int column = 0; column < widths.size(); ++column)
        m_grid.setColumnWidth(column, widths[column]);
    silence.unblock();
    m_grid.doItemsLayout();
}

QList<int> ColumnWidths::currentWidths() const
{
    QList<int> widths;
    for (int column = 0; column < m_columns.size(); ++column)
        widths.append(m_grid.columnWidth(column));
    return widths;
}

} // namespace ui
