#pragma once

#include <QFont>

namespace peerwise {

// What every run sets up before its first window: names, the window icon in its two smallest
// sizes, font fallbacks.
void SetUpApplication();

// Gives the windows the program icon in every size it is drawn in. Called as a window with a
// frame loads: the frameless splash never needs more than the small sizes.
void UseFullWindowIcon();

// The default font of every window, sized so that every caption fits its control.
QFont WindowFont();
// The About window's title font.
QFont TitleFont();
// The details list's font.
QFont DetailsFont();

} // namespace peerwise
