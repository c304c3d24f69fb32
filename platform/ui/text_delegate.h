#pragma once

#include <QAbstractItemDelegate>
#include <QCache>
#include <QStaticText>

namespace ui {

/// Paints a cell as one line of plain text, several times faster than the delegate that can paint anything.
class TextDelegate : public QAbstractItemDelegate {
    Q_OBJECT

public:
    explicit TextDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QStaticText laidOut(const QString& text, const QFont& font) const;

    int m_margin;
    mutable QCache<QString, QStaticText> m_lines{2000};
};

} // namespace ui
