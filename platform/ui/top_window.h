#pragma once

#include <QWidget>

#include <memory>

namespace ui {

/// Owns the one window that a program has at a time: its sign-in, say, and then its frame.
class TopWindow {
public:
    /// The window before is hidden now, and deleted once the handler that replaces it has returned.
    template <class Window, class... Arguments>
    Window& replaceWith(Arguments&&... arguments)
    {
        if (m_window) {
            m_window->hide();
            m_window.release()->deleteLater();
        }
        auto window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
        Window& made = *window;
        m_window = std::move(window);
        return made;
    }

private:
    std::unique_ptr<QWidget> m_window;
};

} // namespace ui
