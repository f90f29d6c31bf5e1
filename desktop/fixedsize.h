#pragma once

class QWidget;

namespace peerwise {

// Keeps a fixed-size top-level window at its size: a maximised or full-screen state that the
// desktop puts on it anyway (a title bar button the toolkit draws, a compositor's shortcut) is
// handed back at once, and nothing in the window changes. Under Wayland, where a compositor
// may end a client whose maximised window keeps its own size, the window also never shows a
// maximised picture of the wrong size (see fixedsize.cpp). Called as the window is first
// shown, once it has its window handle.
void KeepFixedSize(QWidget *window);

} // namespace peerwise
