#pragma once

#include <QFont>

namespace peerwise {

// What every run sets up before its first window: names, the window icon, font fallbacks.
void SetUpApplication();

// The default font of every window, sized so that every caption fits its control.
QFont WindowFont();
// The About window's title font.
QFont TitleFont();
// The details list's font.
QFont DetailsFont();

} // namespace peerwise
