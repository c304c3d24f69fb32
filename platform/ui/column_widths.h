#pragma once

#include <QList>
#include <QObject>

class QTableView;

namespace ui {

/// Shares a grid's width out among its columns, until the user drags one. Numbers, dates and IDs stay whole; the
/// longest texts give way, down to a readable width. It measures only the rows that come into sight.
class ColumnWidths : public QObject {
    Q_OBJECT

public:
    /// The grid has its model already, and owns this object.
    explicit ColumnWidths(QTableView& grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Column {
        int caption;     ///< the width of its caption
        int content = 0; ///< the width of its widest cell so far
        bool staysWhole;
    };

    void startOver();
    void fit();
    void fitFrom(int firstRow);
    void measureScreenful(int firstRow);
    QList<int> shareOut(int room) const;
    void apply(const QList<int>& widths);
    QList<int> currentWidths() const;

    QTableView& m_grid;
    QList<Column> m_columns;
    QList<int> m_dragged; // the user's own widths, which also hold for the next rows shown
};

} // namespace ui
