#pragma once

namespace peerwise {

// Before the application object is made: a write to a connection whose other end has gone
// (the display's, the session bus's) fails with an error the writer sees, instead of raising
// SIGPIPE, whose default action would kill the program on the spot. The X library then marks
// its connection broken and the loss ends the program as below. Set before the toolkit opens
// any connection, so no write can come first, and kept whether or not the display is found to
// be X11's.
void WriteFailuresRaiseNoSignal();

// Once the application object exists: when the connection to the X display is lost (the
// server ended, the session closed), the program says so in one line on stderr and ends at
// once with status 1. The toolkit would notice the loss a little later, after printing what
// failed on the dead connection meanwhile, and end the process through exit() and its exit
// handlers; here no exit handler runs at all. A write to a connection the server has closed
// counts as its loss too (see WriteFailuresRaiseNoSignal). Does nothing on other platforms
// (under Wayland the toolkit already ends the process at once).
//
// Both live in displayloss_posix.cpp; on Windows, where neither has anything to do,
// displayloss_win.cpp says why.
void EndQuietlyWhenDisplayIsLost();

} // namespace peerwise
