#include "platform/ui/style.h"

#include "platform/ui/application.h"

#include <QCalendarWidget>
#include <QPainter>

namespace ui {

Style::Style()
    : QProxyStyle("Fusion")
{
}

int Style::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_LineEdit_PasswordCharacter:
        return '*';
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QIcon Style::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    switch (which) {
    case SP_MessageBoxInformation:
        return icon("information");
    case SP_MessageBoxQuestion:
        return icon("question");
    case SP_MessageBoxWarning:
        return icon("warning");
    case SP_MessageBoxCritical:
        return icon("critical");
    default:
        return QProxyStyle::standardIcon(which, option, widget);
    }
}

void Style::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != PE_Frame)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    // At a scale such as 125 %, a sharp line can be rounded to a pixel outside the box or under its content.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(0.5, 0.5);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
}

void Style::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // A calendar has no frame, so a rim of its background stands in for one.
    if (qobject_cast<QCalendarWidget*>(widget)) {
        widget->setContentsMargins(1, 1, 1, 1);
        widget->setBackgroundRole(QPalette::Dark);
    }
}

} // namespace ui
