#pragma once

#include <QRect>

class QWidget;

namespace peerwise {

// Where the top left corner of a rectangle of the given size goes for it to be centred on
// `area`. Every window of the program is placed with it.
QPoint CentredTopLeft(QSize size, QRect area);

// Centres a window that is about to be shown for the first time on `area` (the screen's
// available area), frame included. Its frame is unknown until the window manager has framed
// it, so the window is placed with its client area centred first (exact where there is no
// frame), before it is shown.
void CentreWithFrame(QWidget *window, QRect area);
// Called as that window is first shown (its window handle exists, the window system has not
// shown it yet): it is moved once, when the window manager first reports it framed where it
// was asked to be; that report comes before the window's first paint, so it does not jump.
// A window the manager has placed elsewhere, or that has been hidden since, is left alone.
void KeepCentredOnceFramed(QWidget *window, QRect area);

} // namespace peerwise
