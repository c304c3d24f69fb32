#include "platform/ui/handover.h"

#include "platform/ui/application.h"
#include "platform/ui/native_keys.h"

#include <QDialog>
#include <QInputMethod>
#include <QScopedValueRollback>
#include <QThread>
#include <QWindow>

namespace ui {

Handover::Handover(NativeKeys& nativeKeys)
    : m_nativeKeys(nativeKeys)
{
    // A window manager may refuse the keyboard, as when the user has gone on to another program.
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(std::chrono::seconds(2));
    connect(&m_deadline, &QTimer::timeout, this, &Handover::finish);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Handover::noteFocus);
    connect(qApp, &QGuiApplication::focusObjectChanged, this, &Handover::noteFocusObject);
}

void Handover::begin(QWidget* leaving)
{
    if (leaving)
        m_leaving = leaving;
    m_next.clear();
    m_deadline.start();
    if (std::exchange(m_isUnderWay, true))
        return;
    m_nativeKeys.hold();
    // While a pop-up is open, Qt takes no notice of which window is active.
    for (QWidget* popup = QApplication::activePopupWidget(); popup && popup->close();)
        popup = QApplication::activePopupWidget();
    // Qt has addressed the waiting keys to the present window, and would drop them once a dialog blocks that.
    const QScopedValueRollback collecting(m_collectingLoop, thread()->loopLevel());
    do
        QCoreApplication::processEvents();
    while (m_nativeKeys.awaitsArrivals());
}

void Handover::passTo(QWidget& window)
{
    m_next = window.window();
    m_deadline.start();
    // Not at once: a dialog may close right after its message, and the window manager would still obey.
    QMetaObject::invokeMethod(this, &Handover::finishOrAsk, Qt::QueuedConnection);
}

void Handover::passBack(QWidget* owner)
{
    if (QWidget* below = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : owner)
        passTo(*below);
    else
        finish();
}

void Handover::holdThrough(const std::function<void()>& wait)
{
    const QPointer<QWidget> holder = QApplication::activeWindow();
    begin();
    m_deadline.stop(); // no window is to come, whose window manager might never give it the keyboard
    wait();
    passBack(holder);
}

bool Handover::intercepts(const QWindow& window, QEvent& event)
{
    if (!event.spontaneous())
        return false;
    switch (event.type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return keeps(static_cast<QKeyEvent&>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return m_isUnderWay || !window.isVisible(); // aimed at what was on the screen before
    case QEvent::Close:
        // Not throughout: the program's own close() comes this way too, as right after a message.
        if (m_collectingLoop != thread()->loopLevel() && !(m_leaving && m_leaving->windowHandle() == &window))
            return false;
        event.ignore();
        return true;
    default:
        return false;
    }
}

bool Handover::keeps(QKeyEvent& key)
{
    if (key.type() != QEvent::KeyPress) // a press comes as a possible shortcut first
        m_nativeKeys.noteArrival();
    if (!m_isUnderWay && m_keys.empty())
        return false;
    if (key.type() == QEvent::ShortcutOverride)
        key.accept(); // so that it comes again as a plain key
    else
        m_keys.emplace_back(key.clone());
    return true;
}

void Handover::noteFocus(QWindow* window)
{
    if (window)
        connect(window, &QWindow::visibleChanged, this, &Handover::stepDown, Qt::UniqueConnection);
    // After a click on the window below a message, Qt can give up a keyboard that has never left us.
    if (QWidget* holder = m_nativeKeys.windowWithKeyboard(); holder && !window && !m_next)
        holder->activateWindow();
    finishOrAsk();
}

// A window that is destroyed after it gave back the keyboard tells the input method that nothing has the focus, and
// pinyin would pass over the next key. It is told again what has it, as a control tells it after each change.
void Handover::noteFocusObject(const QObject* focus)
{
    if (!focus && QGuiApplication::focusObject())
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

void Handover::finishOrAsk()
{
    if (!m_next || !m_next->isVisible())
        return;
    if (m_next->windowHandle() == QGuiApplication::focusWindow())
        finish();
    else
        m_next->activateWindow();
}

// A window gives the keyboard to its owner before it goes. The window manager would give it to nobody at first.
void Handover::stepDown()
{
    const auto& window = *qobject_cast<QWindow*>(sender());
    if (!window.isVisible() && window.transientParent()
        && (&window == QGuiApplication::focusWindow() || m_isUnderWay))
        window.transientParent()->requestActivate();
}

void Handover::finish()
{
    m_isUnderWay = false;
    m_next.clear();
    m_deadline.stop();
    if (QWidget* leaving = std::exchange(m_leaving, {}))
        leaving->hide();
    m_nativeKeys.release();
    QMetaObject::invokeMethod(this, &Handover::deliverNextKey, Qt::QueuedConnection);
    emit finished();
}

// One key a turn of the event loop, as from the keyboard: any of them may begin the next handover.
void Handover::deliverNextKey()
{
    if (m_isUnderWay || m_keys.empty())
        return;
    const std::unique_ptr<QKeyEvent> key = std::move(m_keys.front());
    m_keys.pop_front();
    QMetaObject::invokeMethod(this, &Handover::deliverNextKey, Qt::QueuedConnection);
    if (QWindow* window = QGuiApplication::focusWindow())
        QCoreApplication::sendEvent(window, key.get());
}

Handover& handover()
{
    return static_cast<Application*>(QCoreApplication::instance())->handover();
}

int runModal(QDialog& dialog)
{
    QObject::connect(&dialog, &QDialog::finished, &dialog, [] { handover().begin(); });
    handover().begin();
    handover().passTo(dialog);
    const int result = dialog.exec();
    handover().passBack(dialog.parentWidget());
    return result;
}

} // namespace ui
