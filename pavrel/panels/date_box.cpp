#include "pavrel/panels/date_box.h"

#include "pavrel/panels/messages.h"
#include "platform/db/dates.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>

namespace pavrel {
namespace {

enum Section { Year, Month, Day, SectionCount };
constexpr QChar hyphen = u'-';

struct Fields {
    int year;
    int month;
    int day;
};

/// The fields of a date that arrived whole, in the forms that keys type into the box: separated as they are
/// separated there, or the eight digits of a date typed without a break.
std::optional<Fields> fieldsOf(const QString& text)
{
    static const QRegularExpression separated(R"(^([0-9]{1,4})([-/.])([0-9]{1,2})\2([0-9]{1,2})$)");
    static const QRegularExpression joined(R"(^([0-9]{4})([0-9]{2})([0-9]{2})$)");
    if (const auto match = separated.match(text); match.hasMatch())
        return Fields{match.captured(1).toInt(), match.captured(3).toInt(), match.captured(4).toInt()};
    if (const auto match = joined.match(text); match.hasMatch())
        return Fields{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    return std::nullopt;
}

/// A refused text as a message quotes it: on one line, and cut where it is long.
QString quoted(const QString& text)
{
    constexpr int shown = 20;
    QString line = text.simplified();
    if (line.size() > shown)
        line = line.left(line.at(shown - 1).isHighSurrogate() ? shown - 1 : shown) + "…";
    return "“" + line + "”";
}

} // namespace

DateBox::DateBox(const QString& name)
    : QDateEdit(QDate::currentDate())
{
    setObjectName(name);
    setDisplayFormat(db::dateFormat.toString());
    setMinimumDate({100, 1, 1});
    setCalendarPopup(true);
    installEventFilter(this);
    lineEdit()->installEventFilter(this);
    lineEdit()->setAcceptDrops(true); // QAbstractSpinBox takes none; this box judges each itself
}

std::optional<QDate> DateBox::enteredDate() const
{
    return isHalfTyped() ? std::nullopt : std::optional(date());
}

QVariant DateBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return query == Qt::ImEnabled ? false : QDateEdit::inputMethodQuery(query);
}

QValidator::State DateBox::validate(QString& text, int& cursor) const
{
    return m_typing ? QValidator::Acceptable : QDateEdit::validate(text, cursor);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        receive(QGuiApplication::clipboard()->text());
        return;
    }
    const QChar character = event->text().isEmpty() ? QChar() : event->text().front();
    const bool isModifier = event->key() >= Qt::Key_Shift && event->key() <= Qt::Key_ScrollLock;
    if (character >= '0' && character <= '9') {
        typeDigit(character);
    } else if (m_typing && character.isPrint()) {
        if (!m_typing->digits.isEmpty() && !character.isLetter())
            nextSection();
    } else if (m_typing && event->key() == Qt::Key_Backspace) {
        m_typing->digits.chop(1);
        takeDigits();
    } else if (isModifier || (ui::isEnterKey(*event) && !enteredDate())) {
        event->ignore();
    } else {
        endTyping();
        QDateEdit::keyPressEvent(event);
    }
}

// Whoever comes by key types the date from its beginning; whoever comes back to a field only begun, that field.
void DateBox::focusInEvent(QFocusEvent* event)
{
    const QString typed = text();
    QDateEdit::focusInEvent(event);
    if (isHalfTyped()) {
        const QSignalBlocker unnoticed(lineEdit());
        lineEdit()->setText(typed);
        m_typing->digits.clear();
        const int start = static_cast<int>(typed.section(hyphen, Year, m_typing->section).size())
            - static_cast<int>(typed.section(hyphen, m_typing->section, m_typing->section).size());
        lineEdit()->setSelection(
            start, static_cast<int>(typed.section(hyphen, m_typing->section, m_typing->section).size()));
        return;
    }
    const bool startsAnew = m_typing || event->reason() == Qt::BacktabFocusReason;
    endTyping();
    if (startsAnew)
        setSelectedSection(YearSection);
}

// A field only begun stays in sight to be finished. QDateEdit would silently put the date before in its place.
void DateBox::focusOutEvent(QFocusEvent* event)
{
    if (!isHalfTyped())
        endTyping();
    const QString typed = text();
    QDateEdit::focusOutEvent(event);
    if (m_typing) {
        const QSignalBlocker unnoticed(lineEdit());
        lineEdit()->setText(typed);
    }
}

bool DateBox::focusNextPrevChild(bool next)
{
    if (!m_typing)
        return QDateEdit::focusNextPrevChild(next);
    if (isHalfTyped()) {
        QApplication::beep();
        return true;
    }
    if (!next || m_typing->section == Day)
        return QAbstractSpinBox::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call): out of the box
    nextSection();
    return true;
}

// Every route by which a text arrives whole, on the box and on its editor.
bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    const QClipboard& clipboard = *QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::Hide:
        endTyping();
        return false;
    case QEvent::MouseButtonRelease:
        if (watched != lineEdit() || static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton)
            return false;
        if (clipboard.supportsSelection())
            receive(clipboard.text(QClipboard::Selection));
        return true;
    case QEvent::ContextMenu:
        showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // A copy, so that the source keeps its text whatever the drop brings.
        auto& hover = static_cast<QDragMoveEvent&>(*event);
        hover.setDropAction(Qt::CopyAction);
        hover.setAccepted(hover.mimeData()->hasText());
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(*event);
        const bool isTaken = drop.mimeData()->hasText() && receive(drop.mimeData()->text());
        drop.setDropAction(isTaken ? Qt::CopyAction : Qt::IgnoreAction);
        drop.setAccepted(isTaken);
        return true;
    }
    case QEvent::InputMethod:
        if (const QString commit = static_cast<QInputMethodEvent*>(event)->commitString(); !commit.isEmpty())
            receive(commit);
        event->accept();
        return true;
    default:
        return false;
    }
}

// The lowest and the highest value of each field, with the others as they stand.
std::pair<int, int> DateBox::rangeOf(int section) const
{
    switch (section) {
    case Year:
        return {minimumDate().year(), maximumDate().year()};
    case Month:
        return {1, 12};
    default:
        return {1, QDate(date().year(), date().month(), 1).daysInMonth()};
    }
}

// Whether more digits, up to the field's width, could still make a value of the field.
bool DateBox::canBecome(const QString& digits) const
{
    const auto [lowest, highest] = rangeOf(m_typing->section);
    const int width = m_typing->section == Year ? 4 : 2;
    const int value = digits.toInt();
    for (int scale = 1, more = 0; more <= width - digits.size(); ++more, scale *= 10)
        if (value * scale <= highest && value * scale + scale - 1 >= lowest)
            return true;
    return false;
}

bool DateBox::isWhole(const QString& digits) const
{
    const auto [lowest, highest] = rangeOf(m_typing->section);
    return !digits.isEmpty() && digits.toInt() >= lowest && digits.toInt() <= highest;
}

QString DateBox::whyNoDate(int section, int value, int year, int month) const
{
    switch (section) {
    case Year:
        return QString("年份应在%1到%2之间，请输入正确的日期").arg(minimumDate().year()).arg(maximumDate().year());
    case Month:
        return "月份应在1到12之间，请输入正确的日期";
    default:
        const int days = QDate(year, month, 1).daysInMonth();
        return value == 0 ? QString("日应在1到%1之间，请输入正确的日期").arg(days)
                          : QString("%1年%2月只有%3天，请输入正确的日期").arg(year).arg(month).arg(days);
    }
}

bool DateBox::isHalfTyped() const
{
    return m_typing && m_typing->shown && !isWhole(m_typing->digits);
}

void DateBox::typeDigit(QChar digit)
{
    if (!m_typing) {
        const QLineEdit& line = *lineEdit();
        const int place = line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
        m_typing = Typing{static_cast<int>(text().left(place).count(hyphen)) % SectionCount, date().day()};
    } else if (m_typing->digits.size() == (m_typing->section == Year ? 4 : 2)) {
        m_typing = Typing{(m_typing->section + 1) % SectionCount, m_typing->day};
    }
    if (!canBecome(m_typing->digits + digit)) {
        QApplication::beep();
        return tell(
            whyNoDate(m_typing->section, (m_typing->digits + digit).toInt(), date().year(), date().month()));
    }
    m_typing->digits += digit;
    takeDigits();
}

// Where the digits make a value of their field, the date takes it at once, so that the box shows what it holds.
void DateBox::takeDigits()
{
    m_typing->shown = true;
    if (isWhole(m_typing->digits)) {
        const int value = m_typing->digits.toInt();
        const int year = m_typing->section == Year ? value : date().year();
        const int month = m_typing->section == Month ? value : date().month();
        if (m_typing->section == Day)
            m_typing->day = value;
        setDate({year, month, std::min(m_typing->day, QDate(year, month, 1).daysInMonth())});
    }
    showDigits();
}

void DateBox::showDigits()
{
    QStringList sections = text().split(hyphen);
    sections.resize(SectionCount);
    sections[m_typing->section] = m_typing->digits;
    const QSignalBlocker unnoticed(lineEdit());
    lineEdit()->setText(sections.join(hyphen));
    lineEdit()->setCursorPosition(static_cast<int>(text().section(hyphen, Year, m_typing->section).size()));
}

bool DateBox::nextSection()
{
    if (isHalfTyped()) {
        QApplication::beep();
        return false;
    }
    if (m_typing->section == Day)
        return true;
    const int start = static_cast<int>(text().section(hyphen, Year, m_typing->section).size()) + 1;
    m_typing = Typing{m_typing->section + 1, m_typing->day};
    const QSignalBlocker unnoticed(lineEdit());
    lineEdit()->setSelection(
        start, static_cast<int>(text().section(hyphen, m_typing->section, m_typing->section).size()));
    return true;
}

// What is only begun gives way to the date that the box holds, before the user's eyes.
void DateBox::endTyping()
{
    if (const auto typing = std::exchange(m_typing, {})) {
        setDate(date());
        setSelectedSection(sectionAt(typing->section));
    }
}

bool DateBox::receive(const QString& text)
{
    const QString arriving = text.trimmed();
    if (arriving.isEmpty())
        return false;
    const auto fields = fieldsOf(arriving);
    if (!fields) {
        tell(quoted(arriving) + "不是日期，请输入正确的日期");
        return false;
    }
    const auto [year, month, day] = *fields;
    if (year < minimumDate().year() || year > maximumDate().year())
        tell(whyNoDate(Year, year, year, month));
    else if (month < 1 || month > 12)
        tell(whyNoDate(Month, month, year, month));
    else if (!QDate::isValid(year, month, day))
        tell(whyNoDate(Day, day, year, month));
    else {
        // As after any paste, the cursor stands after the text, and Tab leaves the box.
        m_typing.reset();
        setDate({year, month, day});
        setCurrentSection(DaySection);
        lineEdit()->end(false);
        return true;
    }
    return false;
}

// Qt's own menu of a date box, whose paste goes through the same rule as the others. Qt connects it by the slot's
// name.
void DateBox::showContextMenu(const QPoint& where)
{
    QMenu* menu = lineEdit()->createStandardContextMenu();
    for (QAction* action : menu->actions())
        if (disconnect(action, SIGNAL(triggered()), lineEdit(), SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] { receive(QGuiApplication::clipboard()->text()); });
    menu->addSeparator();
    for (const auto& [text, steps, enabling] :
        {std::tuple{"升高(&S)", 1, StepUpEnabled}, {"降低(&D)", -1, StepDownEnabled}}) {
        QAction* action = menu->addAction(text, this, [this, by = steps] {
            endTyping();
            stepBy(by);
        });
        action->setEnabled(stepEnabled().testFlag(enabling));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(where);
}

void DateBox::tell(const QString& text)
{
    if (std::exchange(m_telling, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            m_telling = false;
            ui::showMessage(this, plain(text));
        },
        Qt::QueuedConnection);
}

} // namespace pavrel
