#pragma once

#include <QWidget>

namespace ui {

/// The hourglass, for as long as it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

/// Lifts the hourglass, if there is one, while it is the program that waits for the user.
class ArrowCursor {
public:
    ArrowCursor();
    ~ArrowCursor();
    Q_DISABLE_COPY_MOVE(ArrowCursor)
};

/// Disables controls for as long as it lives. The focus comes back too, unless it was sent elsewhere meanwhile.
class Disabled {
public:
    explicit Disabled(QWidget& control);
    explicit Disabled(const QWidgetList& controls);
    ~Disabled();
    Q_DISABLE_COPY_MOVE(Disabled)

private:
    QWidgetList m_controls;
    QWidget* m_focusBefore;
    QWidget* m_focusPushedTo = nullptr;
};

} // namespace ui
