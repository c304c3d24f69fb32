#include "platform/ui/native_keys.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef HAVE_X11
#include <xcb/xcb.h>
#endif

namespace ui {
namespace {

void send([[maybe_unused]] const QByteArrayList& keys, [[maybe_unused]] WId window)
{
#ifdef HAVE_X11
    xcb_connection_t* server = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    for (QByteArray key : keys) {
        reinterpret_cast<xcb_key_press_event_t*>(key.data())->event = window;
        xcb_send_event(server, false, window, XCB_EVENT_MASK_NO_EVENT, key.constData());
    }
    xcb_flush(server);
#endif
}

} // namespace

NativeKeys::NativeKeys()
{
    qGuiApp->installNativeEventFilter(this);
}

void NativeKeys::release()
{
    m_isHolding = false;
    sendHeld();
}

bool NativeKeys::isRepeat(const QKeyEvent& press) const
{
    // fcitx hands a key on without its time.
    return press.isAutoRepeat()
        || (m_timeOfRepeat && (press.timestamp() == 0 || press.timestamp() == m_timeOfRepeat));
}

bool NativeKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    const auto key = asKey(eventType, message);
    if (!key)
        return false;
    if (m_onTheirWayBack > 0 && !key->wasSent) {
        m_typedSince.append(key->event);
        return true;
    }
    const bool waits = m_isHolding || !m_held.isEmpty();
    if (waits)
        m_held.append(key->event);
    else
        letThrough(*key);
    if (m_onTheirWayBack > 0 && --m_onTheirWayBack == 0) {
        m_held += std::exchange(m_typedSince, {});
        sendHeld();
    }
    return waits;
}

std::optional<NativeKeys::Key> NativeKeys::asKey(
    [[maybe_unused]] const QByteArray& eventType, [[maybe_unused]] const void* message)
{
#ifdef HAVE_X11
    if (eventType == "xcb_generic_event_t") {
        constexpr int sentBit = 0x80;
        const auto& key = *static_cast<const xcb_key_press_event_t*>(message);
        if (const int type = key.response_type & ~sentBit; type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE)
            return Key{{static_cast<const char*>(message), sizeof key}, type == XCB_KEY_PRESS,
                type != key.response_type, key.detail, key.time};
    }
#endif
    return std::nullopt;
}

void NativeKeys::letThrough(const Key& key)
{
    if (key.isPress) {
        const bool repeats = !m_last.isPress && m_last.code == key.code && m_last.time == key.time;
        m_timeOfRepeat = repeats ? std::optional(key.time) : std::nullopt;
    }
    m_last = key;
    m_notArrived = m_patience.hasExpired() ? 1 : m_notArrived + 1;
    m_patience.setRemainingTime(std::chrono::milliseconds(250));
}

void NativeKeys::sendHeld()
{
    if (m_isHolding || m_onTheirWayBack > 0 || m_held.isEmpty())
        return;
    const QByteArrayList keys = std::exchange(m_held, {});
    if (const QWindow* window = QGuiApplication::focusWindow(); window && window->isVisible()) {
        send(keys, window->winId());
        m_onTheirWayBack = keys.size();
    }
}

} // namespace ui
