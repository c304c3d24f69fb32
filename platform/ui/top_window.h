#pragma once

#include "platform/ui/handover.h"

#include <memory>

namespace ui {

/// Owns the one window that a program has at a time: its sign-in, say, and then its frame.
class TopWindow {
public:
    /// Presents the window. The one before takes no more input, and goes once the new one has the keyboard and
    /// the handler that replaces it has returned.
    template <class Window>
    void replaceWith(std::unique_ptr<Window> window)
    {
        Window& next = *window;
        QWidget* before = std::exchange(m_window, std::move(window)).release();
        if (!before)
            return next.present();
        handover().begin(before);
        next.present();
        if (before->isVisible())
            QObject::connect(&handover(), &Handover::finished, before, &QObject::deleteLater);
        else
            before->deleteLater();
    }

private:
    std::unique_ptr<QWidget> m_window;
};

} // namespace ui
