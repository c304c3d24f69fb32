#include "platform/ui/text_delegate.h"

#include "platform/ui/application.h"

#include <QPainter>
#include <QtMath>

namespace ui {

TextDelegate::TextDelegate(QObject* parent)
    : QAbstractItemDelegate(parent)
    , m_margin(pixels(60))
{
}

void TextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool isSelected = option.state.testFlag(QStyle::State_Selected);
    if (isSelected)
        painter->fillRect(option.rect, option.palette.highlight());
    const QRect room = option.rect.adjusted(m_margin, 0, -m_margin, 0);

    const QString text = index.data().toString();
    QStaticText line = laidOut(text, option.font);
    if (line.size().width() > room.width())
        line = laidOut(option.fontMetrics.elidedText(text, Qt::ElideRight, room.width()), option.font);
    const auto alignment = Qt::Alignment::fromInt(index.data(Qt::TextAlignmentRole).toInt());
    painter->setPen(option.palette.color(isSelected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(
        QStyle::alignedRect(Qt::LeftToRight, alignment, line.size().toSize(), room).topLeft(), line);
}

QSize TextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSizeF line = laidOut(index.data().toString(), option.font).size();
    return {qCeil(line.width()) + 2 * m_margin, qCeil(line.height())};
}

QStaticText TextDelegate::laidOut(const QString& text, const QFont& font) const
{
    if (const QStaticText* known = m_lines.object(text))
        return *known;
    QStaticText line(text);
    line.setTextFormat(Qt::PlainText);
    line.prepare({}, font);
    m_lines.insert(text, new QStaticText(line));
    return line;
}

} // namespace ui
