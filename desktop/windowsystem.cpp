#include "windowsystem.h"

#include <QGuiApplication>

namespace peerwise {

bool OnX11()
{
    return QGuiApplication::platformName() == QLatin1StringView("xcb");
}

bool OnWayland()
{
    // "wayland", and "wayland-egl" and its like for a chosen way of drawing.
    return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

} // namespace peerwise
