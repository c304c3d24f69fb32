#pragma once

#include <QLineEdit>
#include <QValidator>

#include <functional>
#include <limits>

namespace ui {

/// The length of a text as the user sees it: a letter with its combining marks, or a character beyond the BMP, is
/// one.
qsizetype lengthAsSeen(QStringView text);

/// Keeps what is typed, pasted or dropped into a box on one line: breaks at the ends go, one inside becomes a
/// blank, and the other control characters go. A text that the program puts there stays as it is, since it may be a
/// stored key, and it stays whole, however long.
///
/// The box's length holds for what the user brings, counted as lengthAsSeen counts: typing stops at it. A text that
/// arrives whole, by a paste, a drop or an input method, first loses the blanks at its ends, as a sheet or a web
/// page gives them. Where it would then make the box's text longer than the box holds, it is refused whole with a
/// word that gives the length, and the box keeps what it held. A text that the program put there and that is longer
/// still can be edited, within its own length. A drop that the box does not take is answered so that its source, in
/// this program or another, keeps its text.
class OneLine : public QValidator {
    Q_OBJECT

public:
    /// A box whose `verdict` is Intermediate never reports that its editing has finished.
    static void guard(QLineEdit& box, State verdict = Acceptable);
    /// The length of the guarded box, in place of QLineEdit's, which counts UTF-16 units and cuts what the program
    /// puts there.
    static void limit(QLineEdit& box, int length);
    /// From now on the guarded box takes full-width forms as their ASCII forms, as an ID is stored.
    static void holdIds(QLineEdit& box);
    /// From now on a drag over the guarded box is told that the box refuses a text with a character that
    /// `couldArrive` denies. The box's validator still makes the refusal when the text is dropped.
    static void takeOnly(QLineEdit& box, std::function<bool(QChar)> couldArrive);

    State validate(QString& text, int& cursor) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OneLine(QLineEdit& box, State verdict);

    /// Inserts a pasted text as the box takes it.
    void receive(const QString& text);
    /// The most that the box holds now: its length, or the longer text that the program put there.
    qsizetype room() const;
    /// Whether the box would take the text in place of its characters from `start` to `end`, before any validator
    /// has judged it.
    bool fits(const QString& arriving, qsizetype start, qsizetype end) const;
    /// Where a paste or a commit goes: over the selection, or at the cursor.
    std::pair<qsizetype, qsizetype> insertionSpan() const;
    bool takes(const QString& arriving, qsizetype at) const;
    void hover(QDragMoveEvent& event);
    void drop(QDropEvent& event);
    void commit(QInputMethodEvent& event);
    void showContextMenu(const QContextMenuEvent& event);
    void refuseLength();
    /// Sends an event to the box past this filter.
    void pass(QEvent& event);

    QLineEdit& m_box;
    State m_verdict;
    int m_limit = std::numeric_limits<int>::max();
    mutable qsizetype m_programLength = 0; // of the program's last text, till the clerk brings it within the length
    bool m_holdsIds = false;
    std::function<bool(QChar)> m_couldArrive;
    bool m_passing = false;
};

/// Removes whole characters before `cursor`, as lengthAsSeen counts them, until the text is no longer than `room`:
/// what was typed last goes.
void cutBeforeCursor(QString& text, int& cursor, qsizetype room);

/// Says that a text which arrived whole was refused, as longer than `box` holds. After the event that brought the
/// text, since the message would let other events in before that has finished.
void refuseLength(QWidget& box, int length);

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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_selectionIsOurs = false; // until the next press of a mouse button
};

} // namespace ui
