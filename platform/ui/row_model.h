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
    const QStringList& captions() const { return m_captions; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    /// A row could not be read, and not because of a lock, or a row was lost to a damaged file. It comes once for
    /// a list, perhaps in the middle of painting.
    void failed(const QString& description) const;
    /// A row is gone. The model itself looks into it, once the painting is over.
    void rowLost() const;

private:
    /// Nothing while the row cannot be read.
    const db::Row* peek(int row) const;
    void fail(const QString& description) const;
    /// A gone row was deleted, or lost to damage, which the engine does not report by itself.
    void checkFile() const;

    db::RowList m_rows;
    QStringList m_captions;
    mutable QTimer m_retry; // locked rows stay blank until it fires
    mutable bool m_hasFailed = false;
    mutable bool m_hasLostRow = false;
};

} // namespace ui
