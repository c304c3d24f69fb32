#pragma once

#include <QLineEdit>
#include <QValidator>

namespace ui {

/// Keeps what is typed, pasted or dropped into a box on one line: breaks at the ends go, one inside becomes a
/// blank, and the other control characters go. A text that the program puts there stays as it is, since it may be a
/// stored key.
class OneLine : public QValidator {
    Q_OBJECT

public:
    /// A box whose `verdict` is Intermediate never reports that its editing has finished.
    static void guard(QLineEdit& box, State verdict = Acceptable);
    /// From now on the guarded box takes full-width forms as their ASCII forms, as an ID is stored.
    static void holdIds(QLineEdit& box);

    State validate(QString& text, int& cursor) const override;

private:
    OneLine(QLineEdit& box, State verdict);

    QLineEdit& m_box;
    State m_verdict;
    bool m_holdsIds = false;
};

/// Keeps the input method out of a box for numbers, where a Chinese one would turn "." into "。".
void switchInputMethodOff(QWidget& box);

/// The editor of every box of one line. Only what the user selects in it reaches X11's primary selection.
class LineEdit : public QLineEdit {
    Q_OBJECT

public:
    /// Selects the text so that typing replaces it, even in the middle of the click that entered the box.
    void offerForReplacement();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_selectionIsOurs = false; // until the next press of a mouse button
};

} // namespace ui
