#include "pavrel/panels/date_box.h"

#include "platform/db/dates.h"
#include "platform/ui/form.h"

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
    const auto entered = db::parseDate(text());
    return entered >= minimumDate() ? entered : std::nullopt;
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
        showDigits();
    } else if (isModifier || (ui::isEnterKey(*event) && !enteredDate())) {
        event->ignore();
    } else {
        endTyping();
        QDateEdit::keyPressEvent(event);
    }
}

// Whoever comes by key, or comes back to what is no date, types it from its beginning.
void DateBox::focusInEvent(QFocusEvent* event)
{
    const bool startsAnew = m_typing || event->reason() == Qt::BacktabFocusReason;
    endTyping();
    QDateEdit::focusInEvent(event);
    if (startsAnew)
        setSelectedSection(YearSection);
}

// What is no date stays in sight to be refused. QDateEdit would silently put the date before in its place.
void DateBox::focusOutEvent(QFocusEvent* event)
{
    if (enteredDate())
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

void DateBox::typeDigit(QChar digit)
{
    if (!m_typing) {
        const QLineEdit& line = *lineEdit();
        const int place = line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
        m_typing = Typing{static_cast<int>(text().left(place).count(hyphen)) % SectionCount};
    } else if (m_typing->digits.size() == (m_typing->section == Year ? 4 : 2)) {
        m_typing = Typing{(m_typing->section + 1) % SectionCount};
    }
    m_typing->digits += digit;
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

void DateBox::nextSection()
{
    if (m_typing->section == Day)
        return;
    const int start = static_cast<int>(text().section(hyphen, Year, m_typing->section).size()) + 1;
    m_typing = Typing{m_typing->section + 1};
    const QSignalBlocker unnoticed(lineEdit());
    lineEdit()->setSelection(
        start, static_cast<int>(text().section(hyphen, m_typing->section, m_typing->section).size()));
}

void DateBox::endTyping()
{
    if (const auto typing = std::exchange(m_typing, {})) {
        setDate(enteredDate().value_or(date()));
        setSelectedSection(sectionAt(typing->section));
    }
}

} // namespace pavrel
