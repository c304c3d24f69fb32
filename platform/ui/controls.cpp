/*
 * Sets names and look on Qt's widgets, with sizes taken from `pixels`. Button widens its hint,
 * Option redirects the focus and Group paints its own frame. Colour and weight are changed on a
 * copy of the palette or font, so the other settings stay.
 */
#include "platform/ui/controls.h"

#include "platform/ui/application.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QPainter>

namespace ui {

void setColor(QWidget& control, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = control.palette();
    palette.setColor(role, color);
    control.setPalette(palette);
}

void setBold(QWidget& control, bool bold)
{
    QFont font = control.font();
    font.setBold(bold);
    control.setFont(font);
}

void press(QPushButton& button)
{
    button.setFocus(Qt::ShortcutFocusReason);
    button.click();
}

Button::Button(const QString& name, const QString& caption)
    : QPushButton(caption)
{
    setObjectName(name);
}

// A height of 0 leaves Qt's own height standing, so only the width can grow.
QSize Button::sizeHint() const
{
    const int padding = pixels(180);
    return QPushButton::sizeHint().expandedTo(
        {fontMetrics().size(Qt::TextShowMnemonic, text()).width() + 2 * padding, 0});
}

Label::Label(const QString& name, const QString& text)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(text);
}

Picture::Picture(const QString& name, const QString& iconName, double sideTwips)
    : Label(name)
{
    const QSize size(pixels(sideTwips), pixels(sideTwips));
    setPixmap(icon(iconName).pixmap(size));
    setFixedSize(size);
}

Option::Option(const QString& name, const QString& caption)
    : QRadioButton(caption)
{
    setObjectName(name);
}

// Tab enters a group of options at the checked one.
void Option::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // The checked option gets the same reason and comes here again, but it has the focus by then,
    // so its `setFocus` does nothing.
    if (QAbstractButton* checked = group() ? group()->checkedButton() : nullptr; checked && byTab)
        checked->setFocus(event->reason());
}

CheckBox::CheckBox(const QString& name, const QString& caption)
    : QCheckBox(caption)
{
    setObjectName(name);
}

Group::Group(const QString& caption, const QString& name)
    : QGroupBox(caption)
{
    setObjectName(name);
}

void Group::paintEvent(QPaintEvent* /*event*/)
{
    const int indent = pixels(120);
    const int height = pixels(240);
    // Without a title the rectangle is empty, and the frame's upper line stays whole.
    const QRect caption(
        indent, 0, title().isEmpty() ? 0 : fontMetrics().horizontalAdvance(title()) + indent, height);

    QPainter painter(this);
    painter.drawText(caption, Qt::AlignCenter | Qt::TextDontClip, title());
    // Clipped only after the text is drawn, or the caption would be cut away too.
    painter.setClipRegion(QRegion(rect()) - caption);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    // Half a pixel inwards, the one-pixel line fills whole pixels and stays inside the widget.
    painter.drawRoundedRect(QRectF(rect().adjusted(0, height / 2, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

} // namespace ui
