/*
 * Reads the Caps Lock and Num Lock toggles from Windows or the X server, as the build provides.
 */
#include "platform/ui/lock_keys.h"

#include <QGuiApplication>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(HAVE_X11)
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

namespace ui {

LockKeys lockKeys()
{
#if defined(Q_OS_WIN)
    // The low bit is the toggle; the high one means held down.
    return {(GetKeyState(VK_CAPITAL) & 1) != 0, (GetKeyState(VK_NUMLOCK) & 1) != 0};
#elif defined(HAVE_X11)
    if (QGuiApplication::platformName() != "xcb") // Qt 6.4 hands out the X11 interface on any platform
        return {};
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    XkbStateRec state{};
    if (!x11 || XkbGetState(x11->display(), XkbUseCoreKbd, &state) != Success)
        return {};
    // Num Lock has no fixed modifier bit in X11, so the keymap is asked; a mask of 0 reads as off.
    const unsigned numLockMask = XkbKeysymToModifiers(x11->display(), XK_Num_Lock);
    return {(state.locked_mods & LockMask) != 0, (state.locked_mods & numLockMask) != 0};
#else
    return {};
#endif
}

} // namespace ui
