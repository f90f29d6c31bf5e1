#include "displayloss.h"

namespace peerwise {

// Windows draws every program's windows itself, in the session the program runs in: there is
// no connection to a display server that could go away while the program runs, and a write to
// a closed pipe fails with an error, never a signal. The session's end is the system's own
// message (see sessionsignals.h).
void WriteFailuresRaiseNoSignal() {}
void EndQuietlyWhenDisplayIsLost() {}

} // namespace peerwise
