#include "platform/ui/input_rules.h"

#include "platform/ui/dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/handover.h"
#include "platform/ui/native_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QScopedValueRollback>
#include <QStyleHints>
#include <QTabBar>
#include <QWindow>

namespace ui {
namespace {

bool hasValue(const QWidget& control)
{
    return qobject_cast<const QComboBox*>(&control) || qobject_cast<const QAbstractSpinBox*>(&control);
}

bool takesTyping(const QWidget& control)
{
    if (const auto* list = qobject_cast<const QComboBox*>(&control))
        return list->isEditable();
    return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QPlainTextEdit*>(&control)
        || qobject_cast<const QAbstractSpinBox*>(&control);
}

// Some window managers, openbox among them, give every window all their buttons whatever it asks for. A dialog
// minimised takes its program off the screen with it, and a window of fixed size has nothing to maximise.
void keepState(QWidget& window)
{
    const bool isDialog = window.isModal() || qobject_cast<const Dialog*>(&window);
    const bool isFixed = window.minimumSize() == window.maximumSize();
    const Qt::WindowStates refused = (isDialog ? Qt::WindowMinimized : Qt::WindowNoState)
        | (isFixed ? Qt::WindowMaximized | Qt::WindowFullScreen : Qt::WindowNoState);
    if (window.isWindow() && (window.windowState() & refused))
        window.setWindowState(window.windowState() & ~refused);
}

bool isAccessKey(const QKeyEvent& press)
{
    return press.modifiers() == Qt::AltModifier && !press.text().isEmpty() && press.text().front().isPrint();
}

/// Typing and moving repeat; whatever presses a button or runs a command does not.
bool mayRepeat(const QWidget& control, const QKeyEvent& press)
{
    if (press.key() == Qt::Key_Tab || press.key() == Qt::Key_Backtab)
        return !press.modifiers().testFlag(Qt::ControlModifier);
    if (press.key() >= Qt::Key_Home && press.key() <= Qt::Key_PageDown) // with the arrow keys between them
        return true;
    return isEnterKey(press) ? qobject_cast<const QPlainTextEdit*>(&control) != nullptr : takesTyping(control);
}

/// In Qt's own dialogs, a key that several controls share only moves among them.
bool pressesButton(QWidget& control, const QShortcutEvent& accessKey)
{
    auto* button = qobject_cast<QPushButton*>(&control);
    if (!button || (accessKey.isAmbiguous() && !qobject_cast<Button*>(button)))
        return false;
    press(*button);
    return true;
}

bool refusesWheel(const QWidget& control)
{
    return qobject_cast<const QTabBar*>(&control) || (hasValue(control) && !control.hasFocus());
}

/// Lets the event go on to whatever holds the control, such as a page that scrolls.
bool passOver(QEvent& event)
{
    event.ignore();
    return true;
}

/// Qt drops these at a disabled control only after the control's own filters have seen them, and some it does not
/// drop at all: a drop or a commit of the input method would still reach it.
bool couldChange(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

bool isReadOnly(const QWidget& control)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&control))
        return line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&control))
        return text->isReadOnly();
    const auto* list = qobject_cast<const QComboBox*>(&control); // which passes its input to its editor
    return list && list->lineEdit() && list->lineEdit()->isReadOnly();
}

QWidget* controlAt(const QWindow& window, QPointF position)
{
    QWidget* top = window.handle() ? QWidget::find(window.winId()) : nullptr;
    QWidget* child = top ? top->childAt(position.toPoint()) : nullptr;
    return child ? child : top;
}

} // namespace

InputRules::InputRules(const NativeKeys& nativeKeys, Handover& handover)
    : m_nativeKeys(nativeKeys)
    , m_handover(handover)
{
    qApp->installEventFilter(this);
}

bool InputRules::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) // to a button, or to a command that no control holds
        dropPendingInput();
    if (watched->isWindowType())
        return filterForWindow(static_cast<QWindow&>(*watched), *event);
    return watched->isWidgetType() && filterForControl(static_cast<QWidget&>(*watched), *event);
}

bool InputRules::filterForWindow(QWindow& window, QEvent& event)
{
    if (m_handover.intercepts(window, event))
        return true;
    switch (event.type()) {
    case QEvent::KeyPress:
        return isHeldOver(window, static_cast<QKeyEvent&>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return isStrayClick(window, static_cast<QMouseEvent&>(event));
    default:
        return false;
    }
}

bool InputRules::filterForControl(QWidget& control, QEvent& event)
{
    // A grey control takes nothing, by any route; what it would have got goes on to what holds it, as Qt has it.
    if (!control.isEnabled() && couldChange(event.type()))
        return passOver(event);
    switch (event.type()) {
    case QEvent::ShortcutOverride:
        if (!m_nativeKeys.isRepeat(static_cast<QKeyEvent&>(event)))
            return false;
        event.accept(); // so that it is no shortcut, and comes again as a plain key
        return true;
    case QEvent::KeyPress:
        return refusesKey(control, static_cast<QKeyEvent&>(event)) && passOver(event);
    case QEvent::Shortcut:
        return pressesButton(control, static_cast<QShortcutEvent&>(event));
    case QEvent::Wheel:
        return refusesWheel(control) && passOver(event);
    case QEvent::WindowStateChange:
        keepState(control);
        return false;
    case QEvent::Polish:
        if (control.focusPolicy() == Qt::WheelFocus)
            control.setFocusPolicy(Qt::StrongFocus);
        return false;
    case QEvent::InputMethod:
        if (m_isDropping)
            return true;
        if (isReadOnly(control)) // where an input method goes by the focus alone
            return passOver(event);
        forgetCancelledInput(static_cast<QInputMethodEvent&>(event));
        return false;
    default:
        return false;
    }
}

bool InputRules::refusesKey(const QWidget& control, const QKeyEvent& press) const
{
    return (m_nativeKeys.isRepeat(press) && !mayRepeat(control, press))
        || (isAccessKey(press) && takesTyping(control));
}

// A held key repeats only in the window in which it went down.
bool InputRules::isHeldOver(QWindow& window, const QKeyEvent& press)
{
    if (!m_nativeKeys.isRepeat(press))
        m_windowOfPress = &window;
    return m_windowOfPress != &window;
}

// The second click of a double click belongs to the control that got the first, not to what that one uncovered.
bool InputRules::isStrayClick(const QWindow& window, const QMouseEvent& event)
{
    if (event.type() == QEvent::MouseButtonPress) {
        const QStyleHints& hints = *QGuiApplication::styleHints();
        const bool isSecond = m_click.time
            && event.timestamp() - *m_click.time < static_cast<quint64>(hints.mouseDoubleClickInterval())
            && (event.globalPosition() - m_click.position).manhattanLength() <= hints.startDragDistance();
        QWidget* control = controlAt(window, event.position());
        if (isSecond && control != m_click.control)
            m_click.strayButton = event.button();
        else
            m_click = {control, event.globalPosition(), event.timestamp()};
    }
    return event.button() == m_click.strayButton;
}

// Qt's plugin for ibus remembers cancelled pinyin, and would put it into the box at the next move of the focus.
void InputRules::forgetCancelledInput(const QInputMethodEvent& event)
{
    const bool wasComposing = std::exchange(m_isComposing, !event.preeditString().isEmpty());
    if (wasComposing && !m_isComposing && event.commitString().isEmpty())
        QGuiApplication::inputMethod()->reset();
}

// An access key or a shortcut acts on what has been committed. Some input methods commit the pending pinyin, as
// letters, when they are reset or the focus moves on; so it is dropped first, as Esc drops it.
void InputRules::dropPendingInput()
{
    if (!std::exchange(m_isComposing, false))
        return;
    const QPointer<QObject> box = QGuiApplication::focusObject();
    {
        const QScopedValueRollback dropping(m_isDropping, true);
        QGuiApplication::inputMethod()->reset();
    }
    if (QInputMethodEvent cleared; box)
        QCoreApplication::sendEvent(box, &cleared);
}

} // namespace ui
