#pragma once

namespace ui {

/// Call it before the application is made. Where Qt would try Wayland, which misplaces our dialogs, it has Qt use
/// the X display. If there is none it says so on standard error and answers false, where Qt would abort.
bool chooseDisplay(const char* program);

} // namespace ui
