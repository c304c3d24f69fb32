#include "platform/ui/row_model.h"

#include "platform/ui/guards.h"

namespace ui {
namespace {

/// A cell is one line, whatever breaks or tabs its text holds.
QString oneLine(QString text)
{
    std::ranges::replace_if(
        text, [](QChar letter) { return letter.isSpace() && letter.category() != QChar::Separator_Space; }, ' ');
    return text;
}

} // namespace

RowModel::RowModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(std::chrono::milliseconds(300));
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (!m_rows.isEmpty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
    connect(this, &RowModel::rowLost, this, &RowModel::checkFile, Qt::QueuedConnection);
}

void RowModel::setRows(db::RowList rows, const QStringList& captions)
{
    // Qt's header walks all of its old rows when a list shrinks, but drops them at once when none are left: from
    // a million sales to a day's it saves milliseconds.
    if (rows.size() < m_rows.size() / 2) {
        beginResetModel();
        m_rows = {};
        endResetModel();
    }
    beginResetModel();
    m_rows = std::move(rows);
    m_hasFailed = false;
    m_hasLostRow = false;
    m_captions = captions.isEmpty() ? m_rows.columnNames() : captions;
    endResetModel();
}

const db::Row* RowModel::peek(int row) const
{
    try {
        const db::Row& found = m_rows.peek(row);
        if (found.isEmpty() && !std::exchange(m_hasLostRow, true))
            emit rowLost();
        return &found;
    } catch (const db::Error& error) {
        if (error.isLock())
            m_retry.start();
        else
            fail(error.description());
        return nullptr;
    }
}

void RowModel::fail(const QString& description) const
{
    if (!std::exchange(m_hasFailed, true))
        emit failed(description);
}

void RowModel::checkFile() const
{
    const WaitCursor wait;
    if (const auto damage = m_rows.damage())
        fail(damage->description());
}

int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int RowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_captions.size());
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return {};
    const db::Row* row = peek(index.row());
    if (!row)
        return {};
    if (role == Qt::TextAlignmentRole)
        return (Qt::AlignVCenter | (row->isNumber(index.column()) ? Qt::AlignRight : Qt::AlignLeft)).toInt();
    constexpr int longestCell = 255; // more than any column shows, and cheap to lay out
    return oneLine(row->text(index.column()).left(longestCell));
}

QVariant RowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? m_captions.value(section) : QVariant();
}

} // namespace ui
