#pragma once

#include "platform/db/row_list.h"

#include <QAbstractTableModel>
#include <QTimer>

namespace ui {

/// A row list as Qt's views need it.
class RowModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RowModel(QObject* parent);

    void setRows(db::RowList rows, const QStringList& captions);
    const db::RowList& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    /// A row could not be read, and not because of a lock. It comes once for a list, in the middle of painting.
    void failed(const QString& description) const;

private:
    /// Nothing while the row cannot be read.
    const db::Row* peek(int row) const;

    db::RowList m_rows;
    QStringList m_captions;
    mutable QTimer m_retry; // locked rows stay blank until it fires
    mutable bool m_hasFailed = false;
};

} // namespace ui
