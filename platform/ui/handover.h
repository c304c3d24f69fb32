#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class QDialog;

namespace ui {

class NativeKeys;

/// Carries the keyboard from one window to the next. A window manager takes its time over that, so the keys typed
/// meanwhile are kept, and reach the new window whole and in order. The application has one.
class Handover : public QObject {
    Q_OBJECT

public:
    explicit Handover(NativeKeys& nativeKeys);

    /// Keeps keys from now on, with those that are waiting already. Call it before a window comes or goes, and
    /// passTo() after. A `leaving` window takes no more input, but is hidden only when the next has the keyboard:
    /// keys typed while no window has it would be lost.
    void begin(QWidget* leaving = nullptr);
    /// Asks for the keyboard, and gives the window the kept keys once it has it. Does not wait.
    void passTo(QWidget& window);
    /// Passes the keyboard back to the dialog that is in front now, or else to the owner's window.
    void passBack(QWidget* owner);
    /// Keeps keys and stills the mouse while `wait` runs an event loop, however long it takes, and then gives the
    /// keys to the window that had the keyboard.
    void holdThrough(const std::function<void()>& wait);

    /// Whether the window is to go once the next has the keyboard. It must not hide before: the keys typed in
    /// between would reach no window.
    bool isLeaving(const QWidget& window) const { return m_isUnderWay && m_leaving == &window; }

    /// Whether an event for a window is kept or dropped, instead of delivered.
    bool intercepts(const QWindow& window, QEvent& event);

signals:
    void finished();

private:
    bool keeps(QKeyEvent& key);
    void noteFocus(QWindow* window);
    void noteFocusObject(const QObject* focus);
    void finishOrAsk();
    void stepDown();
    void finish();
    void deliverNextKey();

    NativeKeys& m_nativeKeys;
    bool m_isUnderWay = false;
    int m_collectingLoop = -1; // the depth of the event loop in which begin() is collecting keys
    QPointer<QWidget> m_leaving;
    QPointer<QWidget> m_next;
    QTimer m_deadline;
    std::deque<std::unique_ptr<QKeyEvent>> m_keys;
};

Handover& handover();

/// Runs one of Qt's own dialogs, handing it the keyboard and taking it back. Answers its result.
int runModal(QDialog& dialog);

} // namespace ui
