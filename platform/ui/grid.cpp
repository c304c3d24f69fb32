#include "platform/ui/grid.h"

#include "platform/ui/application.h"
#include "platform/ui/column_widths.h"
#include "platform/ui/messages.h"
#include "platform/ui/row_model.h"
#include "platform/ui/text_delegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace ui {

Grid::Grid(const QString& name)
    : m_model(new RowModel(this))
{
    setObjectName(name);
    setModel(m_model);
    setItemDelegate(new TextDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setPreferredSize(15'000, 4'500);

    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + pixels(60));
    new ColumnWidths(*this);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &Grid::selectedRowChanged);
    const auto tell = [this](const QString& description) { showMessage(this, {description, {}, Icon::Critical}); };
    connect(m_model, &RowModel::failed, this, tell, Qt::QueuedConnection); // no message while painting
}

void Grid::showRows(db::RowList rows, const QStringList& captions)
{
    m_model->setRows(std::move(rows), captions);
    scrollToTop();
}

void Grid::readAgain()
{
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    m_model->setRows(rows().readAgain(), m_model->captions());
    horizontalScrollBar()->setValue(scrolled.x());
    verticalScrollBar()->setValue(scrolled.y());
}

const db::RowList& Grid::rows() const
{
    return m_model->rows();
}

db::Row Grid::selectedRow() const
{
    return rows().read(selectedIndex());
}

db::Row Grid::shownRow() const
{
    return rows().shown(selectedIndex());
}

void Grid::setPreferredSize(double widthTwips, double heightTwips)
{
    m_preferredSize = {pixels(widthTwips), pixels(heightTwips)};
    updateGeometry();
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    if (!hasSelectedRow() && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Space))
        selectRow(0);
    else if (event->matches(QKeySequence::Copy) ? hasSelectedRow() : event->text().isEmpty())
        QTableView::keyPressEvent(event);
    else
        event->ignore(); // Qt's search by typed letters would fetch every row of the list
}

int Grid::selectedIndex() const
{
    const QItemSelection selection = selectionModel()->selection();
    return selection.isEmpty() ? -1 : selection.first().top();
}

} // namespace ui
