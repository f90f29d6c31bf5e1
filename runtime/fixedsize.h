#pragma once

class QWidget;

namespace peerwise {

// Keeps a fixed-size window at its size: a maximise or full-screen state that the desktop
// puts on it anyway (a title bar button drawn by the toolkit, a compositor's shortcut) is
// handed back at once, and nothing in the window changes.
//
// Under Wayland the compositor dictates a maximised window's size, and a client whose
// surface then differs from it is cut off. So while the compositor holds the window
// maximised, the window paints nothing and so sends it no surface; it paints again once the
// compositor has taken the window back to normal.
void KeepFixedSize(QWidget *window);

} // namespace peerwise
