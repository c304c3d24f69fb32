#include "platform/ui/fields.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>

namespace ui {
namespace {

constexpr double twipsPerColumn = 180;

/// Tab and line break are the only control characters that a key types into a box of several lines. The blanks and
/// line breaks at the ends of a text that arrives whole are no part of it, as in a box of one line.
QString typable(QString text)
{
    static const QRegularExpression controls(R"([\x{0}-\x{8}\x{b}-\x{1f}\x{7f}])");
    return text.replace("\r\n", "\n").replace('\r', '\n').remove(controls).trimmed();
}

/// True also while a message box or another program is in front.
bool holdsFocus(const QWidget& widget)
{
    return widget.window()->focusWidget() == &widget;
}

void showAsLocked(QWidget& widget, bool locked)
{
    widget.setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
    setColor(widget, QPalette::Base, QPalette().color(locked ? QPalette::Window : QPalette::Base));
}

} // namespace

void Field::fillIfEmpty(const QString& placeholder)
{
    if (isEmpty())
        setText(placeholder);
}

void Field::focusAndSelect()
{
    widget().setFocus();
    selectText();
}

void clearFields(const Fields& fields)
{
    for (Field& field : fields)
        field.setText({});
}

void lockFields(const Fields& fields, bool locked)
{
    for (Field& field : fields)
        field.setLocked(locked);
}

TextBox::TextBox(const QString& name, int maxLength)
{
    setObjectName(name);
    OneLine::guard(*this);
    setMaxLength(maxLength);
}

void TextBox::setText(const QString& text)
{
    QLineEdit::setText(text);
    if (!holdsFocus(*this))
        setCursorPosition(0); // a long text shows its beginning
}

void TextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    showAsLocked(*this, locked);
}

void TextBox::hideText()
{
    setEchoMode(Password);
}

void TextBox::setColumns(int columns)
{
    m_columns = columns;
    updateGeometry();
}

QSize TextBox::sizeHint() const
{
    return {pixels(twipsPerColumn * (m_columns + 1)), QLineEdit::sizeHint().height()};
}

IdBox::IdBox(const QString& name, int maxLength)
    : TextBox(name, maxLength)
{
    OneLine::holdIds(*this);
}

MemoBox::MemoBox(const QString& name, ScrollBars scrollBars)
{
    setObjectName(name);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (scrollBars == Both) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setLineWrapMode(NoWrap);
    }
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // The surplus is what has just come in, and so lies before the cursor.
        QTextCursor cursor = textCursor();
        QString all = text();
        int position = cursor.position();
        cutBeforeCursor(all, position, room());
        // A longer text of the program's may be edited within its own length until the clerk brings it within the
        // box's.
        if (lengthAsSeen(all) <= m_maxLength)
            m_programLength = 0;
        if (position == cursor.position())
            return;
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}

QString MemoBox::text() const
{
    // toPlainText() would turn no-break spaces into blanks.
    return document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
}

void MemoBox::setLocked(bool locked)
{
    setReadOnly(locked);
    showAsLocked(*this, locked);
}

void MemoBox::setText(const QString& text)
{
    m_programLength = lengthAsSeen(text);
    setPlainText(text);
}

void MemoBox::setMaxLength(int length)
{
    m_maxLength = length;
}

void MemoBox::setLines(int lines)
{
    m_lines = lines;
    updateGeometry();
}

QSize MemoBox::sizeHint() const
{
    return {pixels(twipsPerColumn * 15), fontMetrics().lineSpacing() * (m_lines + 1)};
}

QSize MemoBox::minimumSizeHint() const
{
    return {pixels(twipsPerColumn * 6), fontMetrics().lineSpacing() * 2};
}

void MemoBox::keyPressEvent(QKeyEvent* event)
{
    const Form* form = Form::of(*this);
    if (!isEnterKey(*event))
        QPlainTextEdit::keyPressEvent(event);
    else if (form && form->hasDefaultButton() && !event->modifiers().testFlag(Qt::ControlModifier))
        event->ignore();
    else if (!isReadOnly())
        insertPlainText("\n");
}

// A drag that the box starts runs inside this call, and the release that ends it stays with the drag. Qt's box
// would go on as if the button were still down, and its scrolling at the edge would start the same drag again at
// once, whatever the drop's answer: the next click would drop the text again, or move it away.
void MemoBox::mouseMoveEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    if (event->buttons().testFlag(Qt::LeftButton) && !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->globalPosition(), Qt::LeftButton,
            Qt::NoButton, event->modifiers());
        QPlainTextEdit::mouseReleaseEvent(&release);
    }
}

// Qt's own crashes on an empty clipboard.
void MemoBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText())
        return;
    const QString raw = source->text();
    if (isPlainlyLonger(raw, room()))
        return refuseArrival(*this, longerThan(m_maxLength));
    const QString arriving = typable(raw);
    if (!fits(arriving, textCursor().selectionStart(), textCursor().selectionEnd()))
        return refuseArrival(*this, longerThan(m_maxLength));
    insertPlainText(arriving);
    ensureCursorVisible();
}

void MemoBox::inputMethodEvent(QInputMethodEvent* event)
{
    const bool isPlain = !isPlainlyLonger(event->commitString(), room());
    const QString arriving = isPlain ? typable(event->commitString()) : QString();
    // A selection goes first, and the replacement is counted from the cursor.
    const QTextCursor cursor = textCursor();
    const qsizetype from = cursor.selectionStart() + event->replacementStart();
    const bool fit = isPlain
        && fits(arriving, std::min<qsizetype>(from, cursor.selectionStart()),
            std::max<qsizetype>(cursor.selectionEnd(), from + event->replacementLength()));
    QInputMethodEvent typed(event->preeditString(), event->attributes());
    if (fit)
        typed.setCommitString(arriving, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&typed);
    event->setAccepted(typed.isAccepted());
    if (!fit)
        refuseArrival(*this, longerThan(m_maxLength));
}

void MemoBox::dragEnterEvent(QDragEnterEvent* event)
{
    hover(*event);
}

void MemoBox::dragMoveEvent(QDragMoveEvent* event)
{
    hover(*event);
}

// The source of a drag goes by the last answer to its hover: to a text that the box refuses, the answer is a copy,
// so that the source keeps it, and the drop still comes, to be refused in words.
void MemoBox::hover(QDragMoveEvent& event)
{
    const QMimeData& arriving = *event.mimeData();
    const int at = cursorForPosition(event.position().toPoint()).position();
    if (isReadOnly() || !arriving.hasText() || takes(arriving.text(), at)) {
        if (event.type() == QEvent::DragEnter)
            return QPlainTextEdit::dragEnterEvent(static_cast<QDragEnterEvent*>(&event));
        return QPlainTextEdit::dragMoveEvent(&event);
    }
    if (!event.possibleActions().testFlag(Qt::CopyAction))
        return event.ignore();
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

// Answered as not taken, so that the source keeps the text.
void MemoBox::dropEvent(QDropEvent* event)
{
    const int at = cursorForPosition(event->position().toPoint()).position();
    if (!isReadOnly() && event->mimeData()->hasText() && !takes(event->mimeData()->text(), at)) {
        event->ignore();
        return refuseArrival(*this, longerThan(m_maxLength));
    }
    QPlainTextEdit::dropEvent(event);
}

bool MemoBox::takes(const QString& raw, qsizetype at) const
{
    return !isPlainlyLonger(raw, room()) && fits(typable(raw), at, at);
}

// Measured in the text that would result, since a combining mark that arrives joins the letter before it.
bool MemoBox::fits(const QString& arriving, qsizetype start, qsizetype end) const
{
    QString all = text();
    start = std::clamp<qsizetype>(start, 0, all.size());
    end = std::clamp<qsizetype>(end, start, all.size());
    return lengthAsSeen(all.replace(start, end - start, arriving)) <= room();
}

ListBox::ListBox(const QString& name, const QString& prompt)
    : m_prompt(prompt)
    , m_editor(new LineEdit)
{
    setObjectName(name);
    setLineEdit(m_editor);
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMaxVisibleItems(15);
    // Once its editing has finished, QComboBox would report a typed text that equals an item as picked.
    OneLine::guard(*m_editor, QValidator::Intermediate);
    connect(m_editor, &LineEdit::clicked, this, &ListBox::offerPrompt);
    setEditText(prompt);
}

void ListBox::setText(const QString& text)
{
    setCurrentIndex(text.isEmpty() ? -1 : findText(text)); // where the arrow keys go on from
    setEditText(text);
    if (holdsFocus(*this))
        selectText();
    else
        m_editor->setCursorPosition(0);
}

void ListBox::setLocked(bool locked)
{
    m_editor->setReadOnly(locked);
    showAsLocked(*this, locked);
}

void ListBox::offer(const QStringList& items)
{
    clear();
    addItems(items);
    showPrompt();
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    offerPrompt();
}

// QComboBox hands a paste and a commit to its editor past the editor's filters, where a text that arrives is
// judged.
void ListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste))
        QCoreApplication::sendEvent(m_editor, event);
    else
        QComboBox::keyPressEvent(event);
}

void ListBox::inputMethodEvent(QInputMethodEvent* event)
{
    QCoreApplication::sendEvent(m_editor, event);
}

void ListBox::offerPrompt()
{
    if (isEmpty())
        selectText();
}

} // namespace ui
