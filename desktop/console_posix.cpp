#include "console.h"

namespace peerwise {

// The standard output and error are the caller's terminal, file or pipe already.
void PrintToTheCallersConsole() {}

} // namespace peerwise
