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

bool NativeKeys::nativeEventFilter(
    [[maybe_unused]] const QByteArray& eventType, [[maybe_unused]] void* message, qintptr* /*result*/)
{
#ifdef HAVE_X11
    if (eventType != "xcb_generic_event_t")
        return false;
    constexpr int sentBit = 0x80;
    const int response = static_cast<xcb_generic_event_t*>(message)->response_type;
    const int type = response & ~sentBit;
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
        const auto& key = *static_cast<xcb_key_press_event_t*>(message);
        const QByteArray event(static_cast<char*>(message), sizeof key);
        return filterKey({event, type == XCB_KEY_PRESS, type != response, key.detail, key.time});
    }
    if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT)
        if (const auto& focus = *static_cast<xcb_focus_in_event_t*>(message);
            focus.detail != XCB_NOTIFY_DETAIL_POINTER)
            m_focus = type == XCB_FOCUS_IN ? focus.event : 0;
#endif
    return false;
}

bool NativeKeys::filterKey(const Key& key)
{
    if (m_onTheirWayBack > 0 && !key.wasSent) {
        m_typedSince.append(key.event);
        return true;
    }
    const bool waits = m_isHolding || !m_held.isEmpty();
    if (waits)
        m_held.append(key.event);
    else
        letThrough(key);
    if (m_onTheirWayBack > 0 && --m_onTheirWayBack == 0) {
        m_held += std::exchange(m_typedSince, {});
        sendHeld();
    }
    return waits;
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
