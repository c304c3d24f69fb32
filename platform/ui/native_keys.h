#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArrayList>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

/// The keys as X11 sends them, before Qt and the input method see them. On other platforms it has nothing to do.
class NativeKeys : public QAbstractNativeEventFilter {
public:
    NativeKeys();

    /// Holds keys back: a dialog gets the keyboard long after it shows, and Qt drops what comes in between.
    /// QEventLoop::ExcludeUserInputEvents will not do, as it lets Shift overtake the keys: "A1" arrives as "a1".
    void hold() { m_isHolding = true; }
    /// Sends the held keys, by way of the X server, to the window that has the keyboard now.
    void release();

    /// A key that was let through has reached its window.
    void noteArrival() { m_notArrived = std::max(0, m_notArrived - 1); }
    /// Whether others are still with the input method. It does not say when it keeps one, so this ends by itself.
    bool awaitsArrivals() const { return m_notArrived > 0 && !m_patience.hasExpired(); }

    /// X11 repeats a key as a release and a press at one instant, which Qt misses whenever it reads the two apart.
    bool isRepeat(const QKeyEvent& press) const;

    /// Where the X server has said that the keyboard is, if that is one of our windows.
    QWidget* windowWithKeyboard() const { return QWidget::find(m_focus); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Key {
        QByteArray event;
        bool isPress = false;
        bool wasSent = false; ///< by a program, not by the keyboard
        int code = 0;
        quint64 time = 0;
    };

    bool filterKey(const Key& key);
    void letThrough(const Key& key);
    void sendHeld();

    // The keys wait in this order.
    QByteArrayList m_held;
    qsizetype m_onTheirWayBack = 0;
    QByteArrayList m_typedSince;
    bool m_isHolding = false;

    WId m_focus = 0;
    Key m_last;
    std::optional<quint64> m_timeOfRepeat; // of the last press, if that was one
    int m_notArrived = 0;
    QDeadlineTimer m_patience;
};

} // namespace ui
