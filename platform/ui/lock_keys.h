#pragma once

namespace ui {

struct LockKeys {
    bool caps = false;
    bool num = false;
};

/// Asks the window system, since Qt does not tell. Both are off where it cannot be asked.
LockKeys lockKeys();

} // namespace ui
