#pragma once

namespace peerwise {

// Which window system the program's windows are on, as the toolkit's platform plugin in use
// says: the one place that decides it. Both are false on any other platform (the offscreen
// one the widget tests use, for instance). Valid once the application object exists.
bool OnX11();
bool OnWayland();

} // namespace peerwise
