#pragma once

#include <QProxyStyle>

namespace ui {

/// Fusion with our own message icons, "*" for a hidden letter, no pictures on the stock buttons, and borders that
/// show at every screen scale.
class Style : public QProxyStyle {
    Q_OBJECT

public:
    Style();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override;

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
};

} // namespace ui
