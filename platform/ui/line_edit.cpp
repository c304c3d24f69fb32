#include "platform/ui/line_edit.h"

#include "platform/ui/ids.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace ui {
namespace {

QString onOneLine(const QString& text)
{
    static const QRegularExpression breaks(R"([\n\v\f\r\x{85}\x{2028}\x{2029}]+)");
    // No key types the others, and a stored U+0000 would end the text for the database's own functions.
    static const QRegularExpression controls(R"([\x{0}-\x{1f}\x{7f}])");
    return text.split(breaks, Qt::SkipEmptyParts).join(' ').remove(controls);
}

} // namespace

void OneLine::guard(QLineEdit& box, State verdict)
{
    box.setValidator(new OneLine(box, verdict));
}

void OneLine::holdIds(QLineEdit& box)
{
    if (auto* guard = box.findChild<OneLine*>())
        guard->m_holdsIds = true;
}

OneLine::OneLine(QLineEdit& box, State verdict)
    : QValidator(&box)
    , m_box(box)
    , m_verdict(verdict)
{
}

QValidator::State OneLine::validate(QString& text, int& cursor) const
{
    if (!m_box.isModified())
        return m_verdict;
    // The box's limit counts UTF-16 units and can cut an emoji in half, which could not be stored.
    if (cursor > 0 && cursor <= text.size() && text.at(cursor - 1).isHighSurrogate())
        text.remove(--cursor, 1);
    const qsizetype afterCursor = text.size() - cursor;
    text = onOneLine(text);
    if (m_holdsIds)
        text = asciiForm(text);
    cursor = static_cast<int>(std::max<qsizetype>(0, text.size() - afterCursor));
    return m_verdict;
}

void switchInputMethodOff(QWidget& box)
{
    box.setInputMethodHints(Qt::ImhLatinOnly);
}

void LineEdit::offerForReplacement()
{
    selectAll();
    m_selectionIsOurs = true;
}

// Input methods pass over the hint, and QLineEdit passes over WA_InputMethodEnabled.
QVariant LineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled && (isReadOnly() || inputMethodHints().testFlag(Qt::ImhLatinOnly)))
        return false;
    return QLineEdit::inputMethodQuery(query);
}

// After these two keys Qt would export whatever is selected; after the slots it does not.
void LineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo))
        undo();
    else if (event->matches(QKeySequence::Redo))
        redo();
    else
        QLineEdit::keyPressEvent(event);
}

// QLineEdit answers a drop as taken before its rules have judged the text, and the source would delete it.
void LineEdit::dropEvent(QDropEvent* event)
{
    const QString before = text();
    QLineEdit::dropEvent(event);
    if (text() == before)
        event->setDropAction(Qt::CopyAction);
}

void LineEdit::mousePressEvent(QMouseEvent* event)
{
    m_selectionIsOurs = false;
    QLineEdit::mousePressEvent(event);
}

void LineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_selectionIsOurs = false;
    QLineEdit::mouseDoubleClickEvent(event);
}

void LineEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_selectionIsOurs)
        QLineEdit::mouseMoveEvent(event);
}

void LineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    const bool isLeft = event->button() == Qt::LeftButton;
    if (!isLeft || !m_selectionIsOurs)
        QLineEdit::mouseReleaseEvent(event);
    if (isLeft)
        emit clicked();
}

} // namespace ui
