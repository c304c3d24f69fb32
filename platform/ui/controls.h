#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

void setColor(QWidget& control, QPalette::ColorRole role, const QColor& color);
void setBold(QWidget& control, bool bold = true);

/// What an access key does: the button takes the focus first, as by a click, and is clicked without Qt's delay.
void press(QPushButton& button);

class Button : public QPushButton {
    Q_OBJECT

public:
    Button(const QString& name, const QString& caption);

    QSize sizeHint() const override;
};

/// Shows its text as it stands, never as HTML.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString& name, const QString& text = {});
};

/// One of our icons at a fixed size.
class Picture : public Label {
    Q_OBJECT

public:
    Picture(const QString& name, const QString& iconName, double sideTwips);
};

class Option : public QRadioButton {
    Q_OBJECT

public:
    Option(const QString& name, const QString& caption);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    CheckBox(const QString& name, const QString& caption);
};

/// A frame with its caption on the upper line, which leaves the room inside to the controls.
class Group : public QGroupBox {
    Q_OBJECT

public:
    explicit Group(const QString& caption, const QString& name = {});

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
