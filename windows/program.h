#pragma once

#include <QFont>

namespace peerwise {

class FormWindow;

// What every run sets up before its first window: names, no window icon yet, font fallbacks.
void SetUpApplication();

// The window icon comes right after a window's first frame is on the screen: decoding its
// pictures and handing every size to the window system would otherwise hold that frame back.
// The frameless splash, which never shows an icon, takes the two smallest sizes.
void UseSplashIconOnceDrawn(FormWindow *window);
// Every size the icon is drawn in; called as a window with a frame loads.
void UseFullWindowIconOnceDrawn(FormWindow *window);

// The default font of every window, sized so that every caption fits its control.
QFont WindowFont();
// The About window's title font.
QFont TitleFont();
// The details list's font.
QFont DetailsFont();

} // namespace peerwise
