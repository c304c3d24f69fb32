#pragma once

#include "platform/db/row_list.h"

#include <QTableView>

namespace ui {

class RowModel;

/// A read-only grid over a row list, as quick on a million rows as on ten.
class Grid : public QTableView {
    Q_OBJECT

public:
    explicit Grid(const QString& name);

    /// Without captions, the columns stand under their own names.
    void showRows(db::RowList rows, const QStringList& captions = {});
    const db::RowList& rows() const;
    /// Reads its listing anew, where it has one, and stays where it was scrolled to.
    void readAgain();

    /// The selected row as the file holds it now; empty if there is none or it is gone.
    db::Row selectedRow() const;
    /// The selected row as the grid shows it, which a change by another program since does not alter; empty if
    /// there is none or it was gone when shown. What is judged against the file is this.
    db::Row shownRow() const;
    bool hasSelectedRow() const { return selectedIndex() >= 0; }

    /// The size that the grid asks of a layout.
    void setPreferredSize(double widthTwips, double heightTwips);
    QSize sizeHint() const override { return m_preferredSize; }

signals:
    /// Another row is selected, or none, by whatever key or button. New rows come without a selection or a signal.
    void selectedRowChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int selectedIndex() const;

    RowModel* m_model;
    QSize m_preferredSize;
};

} // namespace ui
