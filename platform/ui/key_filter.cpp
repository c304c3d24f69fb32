#include "platform/ui/key_filter.h"

#include "platform/ui/line_edit.h"

#include <QKeyEvent>

namespace ui {
namespace {

/// Qt reports the character that a key gives; the filter goes by the key itself, with or without Shift.
int physicalKey(const QKeyEvent& event)
{
    if (event.modifiers().testFlag(Qt::KeypadModifier))
        return event.key() == Qt::Key_Comma ? Qt::Key_Period : event.key();
    constexpr std::string_view shifted = ")!@#$%^&*(>";
    constexpr std::string_view plain = "0123456789.";
    const auto place =
        event.key() <= Qt::Key_AsciiTilde ? shifted.find(static_cast<char>(event.key())) : shifted.npos;
    return place == shifted.npos ? event.key() : plain[place];
}

} // namespace

KeyFilter::KeyFilter(QLineEdit& box, KeySet keys, Handler onWrongKey)
    : QValidator(&box)
    , m_box(box)
    , m_next(box.validator())
    , m_keys(keys)
    , m_onWrongKey(std::move(onWrongKey))
{
    box.installEventFilter(this);
    box.setValidator(this);
    OneLine::takeOnly(box, [this](QChar character) { return couldType(character); });
}

QValidator::State KeyFilter::validate(QString& text, int& cursor) const
{
    const State state = m_next ? m_next->validate(text, cursor) : Acceptable;
    // Qt also asks about the text that the box holds already. What a key put there waits for the key's release,
    // and what the program put there is no entry.
    if (state == Invalid || text == m_taken)
        return state;
    if (m_keysDown.isEmpty() && m_box.isModified()
        && !std::all_of(text.begin(), text.end(), [this](QChar character) { return couldType(character); })) {
        // Not in the middle of the box's editing: the message would let other events in before it has finished.
        if (!std::exchange(m_refusalIsDue, true))
            QMetaObject::invokeMethod(const_cast<KeyFilter*>(this), &KeyFilter::refuse, Qt::QueuedConnection);
        return Invalid;
    }
    m_taken = text;
    return state;
}

bool KeyFilter::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        m_keysDown.clear();
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto& keyEvent = *static_cast<QKeyEvent*>(event);
        const int key = physicalKey(keyEvent);
        if (keyEvent.isAutoRepeat())
            return false;
        if (event->type() == QEvent::KeyPress) {
            m_keysDown.insert(key);
        } else if (m_keysDown.remove(key) && !accepts(key)) {
            m_refusalIsDue = true;
            refuse();
        }
    }
    return false;
}

bool KeyFilter::accepts(int key) const
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Return || key == Qt::Key_Enter
        || key == Qt::Key_Backspace || key == Qt::Key_Delete || (key == Qt::Key_Period && m_keys == KeySet::Price);
}

bool KeyFilter::couldType(QChar character) const
{
    return (character >= '0' && character <= '9') || (character == '.' && m_keys == KeySet::Price);
}

void KeyFilter::refuse()
{
    if (std::exchange(m_refusalIsDue, false))
        m_onWrongKey();
}

} // namespace ui
