#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

class Handover;
class NativeKeys;

/// The application's one event filter. It holds the rules that are the same for every window, be it one of our
/// forms or one of Qt's own dialogs.
class InputRules : public QObject {
    Q_OBJECT

public:
    InputRules(const NativeKeys& nativeKeys, Handover& handover);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Input reaches a window first, and then a control in it. Each answers whether the event ends here.
    bool filterForWindow(QWindow& window, QEvent& event);
    bool filterForControl(QWidget& control, QEvent& event);

    bool refusesKey(const QWidget& control, const QKeyEvent& press) const;
    bool isHeldOver(QWindow& window, const QKeyEvent& press);
    bool isStrayClick(const QWindow& window, const QMouseEvent& event);
    void forgetCancelledInput(const QInputMethodEvent& event);
    void dropPendingInput();

    struct Click {
        QPointer<QWidget> control;
        QPointF position;
        std::optional<quint64> time;
        Qt::MouseButton strayButton = Qt::NoButton;
    };

    const NativeKeys& m_nativeKeys;
    Handover& m_handover;
    QPointer<QWindow> m_windowOfPress;
    Click m_click;
    bool m_isComposing = false;
    bool m_isDropping = false;
};

} // namespace ui
