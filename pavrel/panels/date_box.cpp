#include "pavrel/panels/date_box.h"

#include "platform/db/dates.h"
#include "platform/ui/form.h"

#include <QApplication>

namespace pavrel {
namespace {

enum Section { Year, Month, Day, SectionCount };
constexpr QChar hyphen = u'-';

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

bool DateBox::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (const auto type = event->type();
        type == QEvent::MouseButtonPress || type == QEvent::Wheel || type == QEvent::Hide)
        endTyping();
    return false;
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
    if (!canBecome(m_typing->digits + digit))
        return QApplication::beep();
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

} // namespace pavrel
