#include "platform/ui/fields.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"

#include <QKeyEvent>

namespace ui {
namespace {

constexpr double twipsPerColumn = 180;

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
    setMaxLength(maxLength);
    // The limit counts UTF-16 units and can cut an emoji in half, which could not be stored.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (cursorPosition() > 0 && text.at(cursorPosition() - 1).isHighSurrogate())
            backspace();
    });
}

void TextBox::setText(const QString& text)
{
    QLineEdit::setText(text);
    // A proposal that arrives under the cursor is replaced by typing, not continued.
    if (holdsFocus(*this))
        selectAll();
    else
        setCursorPosition(0);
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

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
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

void MemoBox::setMaxLength(int length)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this, length] {
        // The surplus is what has just come in, and so lies before the cursor.
        QTextCursor cursor = textCursor();
        const QString all = text();
        if (all.size() <= length)
            return;
        int from = std::max(0, cursor.position() - static_cast<int>(all.size() - length));
        if (from > 0 && all.at(from).isLowSurrogate())
            --from;
        cursor.setPosition(from, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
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

ListBox::ListBox(const QString& name, const QString& prompt)
    : m_prompt(prompt)
{
    setObjectName(name);
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMaxVisibleItems(15);
    // Through these QComboBox reports a typed text that equals an item as if it had been picked.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    setEditText(prompt);
}

void ListBox::setText(const QString& text)
{
    setCurrentIndex(text.isEmpty() ? -1 : findText(text)); // where the arrow keys go on from
    setEditText(text);
    if (holdsFocus(*this))
        selectText();
    else
        lineEdit()->setCursorPosition(0);
}

void ListBox::setLocked(bool locked)
{
    lineEdit()->setReadOnly(locked);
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
    if (isEmpty())
        selectText();
}

} // namespace ui
