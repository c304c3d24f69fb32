#pragma once

#include <QLineEdit>
#include <QValidator>

#include <functional>
#include <limits>

namespace ui {

/// The most that a box takes from the user where it states no length of its own: enough for any name or note, and
/// too few for a file that was dropped by mistake, which would hold the window for many seconds.
constexpr int longestEntry = 32'767;

/// Whether a character shows nothing and moves nothing: a zero-width space or joiner, a mark or an override of the
/// direction of writing, the word joiner, the byte order mark.
bool showsNothing(char32_t codePoint);

/// The length of a text as the user sees it: a letter with its combining marks, an emoji, or a character beyond the
/// BMP, is one, and a character that shows nothing is none.
qsizetype lengthAsSeen(QStringView text);

/// Names the first character of the text that shows nothing and stands alone, outside any letter or emoji, as the
/// joiner of a family emoji does not. Empty where there is none.
QString unseenCharacter(const QString& text);

/// Whether a text that arrives is too long for `room` characters even before it is measured: no character that a
/// user sees takes more than 16 UTF-16 units, as a family emoji of tinted faces does.
bool isPlainlyLonger(const QString& arriving, qsizetype room);

/// Keeps what is typed, pasted or dropped into a box on one line: breaks at the ends go, one inside becomes a
/// blank, as a tab does, and the other control characters go. A text that the program puts there stays as it is,
/// since it may be a stored key, and it stays whole, however long.
///
/// The box's length holds for what the user brings, counted as lengthAsSeen counts: typing stops at it. A text that
/// arrives whole, by a paste, a drop or an input method, first loses the blanks at its ends, as a sheet or a web
/// page gives them. Where it holds a character that shows nothing and stands alone, it is refused whole with a word
/// that names the character; where it would make the box's text longer than the box holds, it is refused whole with
/// a word that gives the length, before any costlier work on it. Either way the box keeps what it held. A text that
/// the program put there and that is longer still can be edited, within its own length. A drop that the box does
/// not take is answered so that its source, in this program or another, keeps its text.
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
    bool takes(const QString& raw, qsizetype at) const;
    void hover(QDragMoveEvent& event);
    void drop(QDropEvent& event);
    void commit(QInputMethodEvent& event);
    void showContextMenu(const QContextMenuEvent& event);
    void refuseLength();
    /// The refusal of a text that arrives, or empty where the box takes it at `start` to `end`.
    QString refusal(const QString& raw, const QString& arriving, qsizetype start, qsizetype end) const;
    /// Sends an event to the box past this filter.
    void pass(QEvent& event);

    QLineEdit& m_box;
    State m_verdict;
    int m_limit = longestEntry;
    mutable qsizetype m_programLength = 0; // of the program's last text, till the clerk brings it within the length
    bool m_holdsIds = false;
    std::function<bool(QChar)> m_couldArrive;
    bool m_passing = false;
};

/// Removes whole characters before `cursor`, as lengthAsSeen counts them, until the text is no longer than `room`:
/// what was typed last goes.
void cutBeforeCursor(QString& text, int& cursor, qsizetype room);

/// Says that a text which arrived whole was refused, and why. After the event that brought the text, since the
/// message would let other events in before that has finished.
void refuseArrival(QWidget& box, const QString& why);
/// Why a text that arrived whole was refused: as longer than the box holds.
QString longerThan(int length);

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
