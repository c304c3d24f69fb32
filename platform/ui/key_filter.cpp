#include "platform/ui/key_filter.h"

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

KeyFilter::KeyFilter(QWidget& box, KeySet keys, Handler onWrongKey)
    : QObject(&box)
    , m_keys(keys)
    , m_onWrongKey(std::move(onWrongKey))
{
    box.installEventFilter(this);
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
        if (event->type() == QEvent::KeyPress)
            m_keysDown.insert(key);
        else if (m_keysDown.remove(key) && !accepts(key))
            m_onWrongKey();
    }
    return false;
}

bool KeyFilter::accepts(int key) const
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Return || key == Qt::Key_Enter
        || key == Qt::Key_Backspace || key == Qt::Key_Delete || (key == Qt::Key_Period && m_keys == KeySet::Price);
}

} // namespace ui
