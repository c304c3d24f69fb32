/*
 * Each object changes the interface when made and undoes it when destroyed. The cursors share Qt's
 * stack of override cursors, so they must end in reverse order.
 */
#include "platform/ui/guards.h"

#include <QGuiApplication>

namespace ui {

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

ArrowCursor::ArrowCursor()
{
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

ArrowCursor::~ArrowCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

Disabled::Disabled(QWidget& control)
    : Disabled(QWidgetList{&control})
{
}

// The list must hold at least one control.
Disabled::Disabled(const QWidgetList& controls)
    : m_controls(controls)
    , m_focusBefore(controls.first()->window()->focusWidget())
{
    for (QWidget* control : controls)
        control->setEnabled(false);
    // Disabling the focused control makes Qt move the focus; the destructor gives it back only if
    // it is still here.
    m_focusPushedTo = controls.first()->window()->focusWidget();
}

Disabled::~Disabled()
{
    for (QWidget* control : std::as_const(m_controls))
        control->setEnabled(true);
    if (m_focusBefore && m_focusBefore->window()->focusWidget() == m_focusPushedTo)
        m_focusBefore->setFocus();
}

} // namespace ui
