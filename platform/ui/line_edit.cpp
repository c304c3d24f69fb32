#include "platform/ui/line_edit.h"

#include "platform/ui/ids.h"
#include "platform/ui/messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextBoundaryFinder>

namespace ui {
namespace {

QString onOneLine(const QString& text)
{
    // A tab is a blank of a sheet's or a document's, as a line break is.
    static const QRegularExpression breaks(R"([\t\n\v\f\r\x{85}\x{2028}\x{2029}]+)");
    // No key types the others, and a stored U+0000 would end the text for the database's own functions.
    static const QRegularExpression controls(R"([\x{0}-\x{1f}\x{7f}])");
    return text.split(breaks, Qt::SkipEmptyParts).join(' ').remove(controls);
}

/// Spaces, tabs, line breaks and ideographic spaces at the ends of a text that arrives whole are no part of it.
QString arrivingForm(const QString& text)
{
    return onOneLine(text).trimmed();
}

// The routes by which a text arrives whole. Other events reach the filter even while the box is being destroyed,
// when it is a box no longer.
bool bringsText(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

bool showsNothing(char32_t codePoint)
{
    return (codePoint >= 0x200B && codePoint <= 0x200F) || (codePoint >= 0x202A && codePoint <= 0x202E)
        || codePoint == 0x2060 || (codePoint >= 0x2066 && codePoint <= 0x2069) || codePoint == 0xFEFF;
}

namespace {

/// The first character of a character as seen: a letter, an emoji, a blank or a control.
char32_t baseOf(QStringView character)
{
    return QChar::isHighSurrogate(character[0].unicode()) && character.size() > 1
        ? QChar::surrogateToUcs4(character[0], character[1])
        : character[0].unicode();
}

/// Whether a character as seen carries what shows nothing outside a letter or an emoji: alone, or after a blank.
bool standsAlone(QStringView character)
{
    const char32_t base = baseOf(character);
    return showsNothing(base) || QChar::isSpace(base) || QChar::category(base) == QChar::Other_Control;
}

} // namespace

qsizetype lengthAsSeen(QStringView text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype length = 0;
    for (qsizetype start = 0, end = 0; (end = characters.toNextBoundary()) > 0; start = end)
        length += showsNothing(baseOf(text.sliced(start, end - start))) ? 0 : 1;
    return length;
}

QString unseenCharacter(const QString& text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype codePoints = 0;
    for (qsizetype start = 0, end = 0; (end = characters.toNextBoundary()) > 0; start = end) {
        const QStringView character = QStringView(text).sliced(start, end - start);
        const QList<uint> inside = character.toUcs4();
        const auto unseen = std::find_if(inside.begin(), inside.end(), showsNothing);
        if (unseen != inside.end() && standsAlone(character))
            return QString("这段文字的第%1个字符（U+%2）是看不见的，这一栏不收它！")
                .arg(codePoints + (unseen - inside.begin()) + 1)
                .arg(QString::number(*unseen, 16).toUpper().rightJustified(4, '0'));
        codePoints += inside.size();
    }
    return {};
}

bool isPlainlyLonger(const QString& arriving, qsizetype room)
{
    constexpr qsizetype longestCharacter = 16;
    return arriving.size() > room * longestCharacter;
}

void cutBeforeCursor(QString& text, int& cursor, qsizetype room)
{
    qsizetype surplus = lengthAsSeen(text) - room;
    if (surplus <= 0)
        return;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(cursor);
    qsizetype from = cursor;
    while (surplus > 0 && from > 0) {
        const qsizetype end = from;
        from = characters.toPreviousBoundary();
        surplus -= lengthAsSeen(QStringView(text).sliced(from, end - from));
    }
    text.remove(from, cursor - from);
    cursor = static_cast<int>(from);
}

void OneLine::guard(QLineEdit& box, State verdict)
{
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setValidator(new OneLine(box, verdict));
}

void OneLine::limit(QLineEdit& box, int length)
{
    if (auto* guard = box.findChild<OneLine*>())
        guard->m_limit = length;
}

void OneLine::holdIds(QLineEdit& box)
{
    if (auto* guard = box.findChild<OneLine*>())
        guard->m_holdsIds = true;
}

void OneLine::takeOnly(QLineEdit& box, std::function<bool(QChar)> couldArrive)
{
    if (auto* guard = box.findChild<OneLine*>())
        guard->m_couldArrive = std::move(couldArrive);
}

OneLine::OneLine(QLineEdit& box, State verdict)
    : QValidator(&box)
    , m_box(box)
    , m_verdict(verdict)
{
    box.installEventFilter(this);
}

QValidator::State OneLine::validate(QString& text, int& cursor) const
{
    if (!m_box.isModified()) {
        m_programLength = lengthAsSeen(text);
        return m_verdict;
    }
    const qsizetype afterCursor = text.size() - cursor;
    text = onOneLine(text);
    if (m_holdsIds)
        text = asciiForm(text);
    cursor = static_cast<int>(std::max<qsizetype>(0, text.size() - afterCursor));
    cutBeforeCursor(text, cursor, room());
    // A longer text of the program's may be edited within its own length until the clerk brings it within the
    // box's.
    if (lengthAsSeen(text) <= m_limit)
        m_programLength = 0;
    return m_verdict;
}

bool OneLine::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (m_passing || !bringsText(event->type()) || m_box.isReadOnly())
        return false;
    QClipboard& clipboard = *QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return false;
        receive(clipboard.text());
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || !clipboard.supportsSelection())
            return false;
        m_box.deselect();
        receive(clipboard.text(QClipboard::Selection));
        return true;
    case QEvent::ContextMenu:
        showContextMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (!static_cast<QDragMoveEvent*>(event)->mimeData()->hasText())
            return false;
        hover(*static_cast<QDragMoveEvent*>(event));
        return true;
    case QEvent::Drop:
        if (!static_cast<QDropEvent*>(event)->mimeData()->hasText())
            return false;
        drop(*static_cast<QDropEvent*>(event));
        return true;
    case QEvent::InputMethod:
        if (static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
            return false;
        commit(*static_cast<QInputMethodEvent*>(event));
        return true;
    default:
        return false;
    }
}

void OneLine::receive(const QString& text)
{
    const auto [start, end] = insertionSpan();
    if (isPlainlyLonger(text, room()))
        return refuseLength();
    const QString arriving = arrivingForm(text);
    if (arriving.isEmpty())
        return;
    if (const QString why = refusal(text, arriving, start, end); !why.isEmpty())
        return refuseArrival(m_box, why);
    m_box.insert(arriving);
}

// A number box refuses a character that shows nothing in its own words, as any other that its keys do not type.
QString OneLine::refusal(const QString& raw, const QString& arriving, qsizetype start, qsizetype end) const
{
    if (QString unseen = m_couldArrive ? QString() : unseenCharacter(raw); !unseen.isEmpty())
        return unseen;
    return fits(arriving, start, end) ? QString() : longerThan(m_limit);
}

qsizetype OneLine::room() const
{
    return std::max<qsizetype>(m_limit, m_programLength);
}

// Measured in the text that would result, since a combining mark that arrives joins the letter before it.
bool OneLine::fits(const QString& arriving, qsizetype start, qsizetype end) const
{
    const QString text = m_box.text();
    start = std::clamp<qsizetype>(start, 0, text.size());
    end = std::clamp<qsizetype>(end, start, text.size());
    return lengthAsSeen(QString(text).replace(start, end - start, arriving)) <= room();
}

std::pair<qsizetype, qsizetype> OneLine::insertionSpan() const
{
    if (!m_box.hasSelectedText())
        return {m_box.cursorPosition(), m_box.cursorPosition()};
    return {m_box.selectionStart(), m_box.selectionEnd()};
}

bool OneLine::takes(const QString& raw, qsizetype at) const
{
    if (isPlainlyLonger(raw, room()))
        return false;
    const QString arriving = arrivingForm(raw);
    return !arriving.isEmpty() && refusal(raw, arriving, at, at).isEmpty()
        && (!m_couldArrive || std::all_of(arriving.begin(), arriving.end(), m_couldArrive));
}

// The source of a drag goes by the last answer to its hover. A copy keeps the source's text where the box refuses
// it, and still lets the drop come, to be refused in words.
void OneLine::hover(QDragMoveEvent& event)
{
    const int at = m_box.cursorPositionAt(event.position().toPoint());
    if (takes(event.mimeData()->text(), at))
        return pass(event);
    if (!event.possibleActions().testFlag(Qt::CopyAction))
        return event.ignore();
    const QPoint position = event.position().toPoint();
    std::unique_ptr<QDragMoveEvent> copy;
    if (event.type() == QEvent::DragEnter)
        copy = std::make_unique<QDragEnterEvent>(
            position, Qt::CopyAction, event.mimeData(), event.buttons(), event.modifiers());
    else
        copy = std::make_unique<QDragMoveEvent>(
            position, Qt::CopyAction, event.mimeData(), event.buttons(), event.modifiers());
    pass(*copy);
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(copy->isAccepted());
}

// QLineEdit answers a drop as taken before its rules have judged the text, and the source would delete it. An
// answer that the drop was not taken keeps the source's text, whatever the hover said.
void OneLine::drop(QDropEvent& event)
{
    const QString raw = event.mimeData()->text();
    if (isPlainlyLonger(raw, room())) {
        refuseLength();
        return event.ignore();
    }
    QMimeData arriving;
    arriving.setText(arrivingForm(raw));
    if (arriving.text().isEmpty())
        return event.ignore();
    const int at = m_box.cursorPositionAt(event.position().toPoint());
    if (const QString why = refusal(raw, arriving.text(), at, at); !why.isEmpty()) {
        refuseArrival(m_box, why);
        return event.ignore();
    }
    QDropEvent whole(event.position(), event.possibleActions(), &arriving, event.buttons(), event.modifiers());
    whole.setDropAction(event.dropAction());
    const QString before = m_box.text();
    pass(whole);
    if (m_box.text() == before)
        return event.ignore();
    event.setDropAction(whole.dropAction());
    event.accept();
}

void OneLine::commit(QInputMethodEvent& event)
{
    const QString& raw = event.commitString();
    // A selection goes first, and the replacement is counted from the cursor.
    const auto [start, end] = insertionSpan();
    const qsizetype from = start + event.replacementStart();
    QString arriving;
    QString why = isPlainlyLonger(raw, room()) ? longerThan(m_limit) : QString();
    if (why.isEmpty()) {
        arriving = arrivingForm(raw);
        why = refusal(raw, arriving, std::min(from, start), std::max(end, from + event.replacementLength()));
    }
    QInputMethodEvent whole(event.preeditString(), event.attributes());
    if (why.isEmpty())
        whole.setCommitString(arriving, event.replacementStart(), event.replacementLength());
    pass(whole);
    event.setAccepted(whole.isAccepted());
    if (!why.isEmpty())
        refuseArrival(m_box, why);
}

// Qt's own menu, whose paste goes through the same rule as the others. Qt connects it by the slot's name.
void OneLine::showContextMenu(const QContextMenuEvent& event)
{
    QMenu* menu = m_box.createStandardContextMenu();
    for (QAction* action : menu->actions())
        if (disconnect(action, SIGNAL(triggered()), &m_box, SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] { receive(QGuiApplication::clipboard()->text()); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event.globalPos());
}

void OneLine::refuseLength()
{
    refuseArrival(m_box, longerThan(m_limit));
}

void OneLine::pass(QEvent& event)
{
    const QScopedValueRollback passing(m_passing, true);
    QCoreApplication::sendEvent(&m_box, &event);
}

void refuseArrival(QWidget& box, const QString& why)
{
    QMetaObject::invokeMethod(
        &box, [&box, why] { showMessage(&box, {why}); }, Qt::QueuedConnection);
}

QString longerThan(int length)
{
    return QString("这一栏最多只能填写%1个字符！").arg(length);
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
