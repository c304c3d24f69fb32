/*
 * Settles Qt's platform through the environment: unset or Wayland becomes xcb, which must then
 * find a display that opens, while another choice stands untested.
 */
#include "platform/ui/display.h"

#include <QByteArray>

#include <iostream>

#ifdef HAVE_X11
#include <X11/Xlib.h>
#endif

namespace ui {

bool chooseDisplay([[maybe_unused]] const char* program)
{
#ifdef HAVE_X11
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // A list such as "wayland;xcb" counts as Wayland too.
    if (platform.isEmpty() || platform.contains("wayland"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (platform != "xcb")
        return true;

    static const Display* const display = XOpenDisplay(nullptr); // kept: a server resets when its last client goes
    if (!display) {
        std::cerr << program << " needs a display: start it from a graphical desktop with X11 or Xwayland.\n";
        return false;
    }
#endif
    return true;
}

} // namespace ui
