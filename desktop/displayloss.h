#pragma once

namespace peerwise {

// Once the application object exists: when the connection to the X display is lost (the
// server ended, the session closed), the program says so in one line on stderr and ends at
// once with status 1. The toolkit would notice the loss a little later, after printing what
// failed on the dead connection meanwhile, and end the process through exit() and its exit
// handlers; here no exit handler runs at all. A write to a connection the server has closed
// counts as its loss too, not as SIGPIPE. Does nothing on other platforms (under Wayland
// the toolkit already ends the process at once).
void EndQuietlyWhenDisplayIsLost();

} // namespace peerwise
