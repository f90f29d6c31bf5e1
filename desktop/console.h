#pragma once

namespace peerwise {

// Before the program prints what its command line asked for (--help, --version, a refused
// option): the text goes where the user who typed the command reads it. A Linux program
// prints to the terminal it was started from as it is (console_posix.cpp). A Windows program
// with windows starts with no console at all, so what it prints would be lost; it takes the
// console of the command prompt or PowerShell that started it, where there is one, and
// leaves an output the caller redirected to a file or a pipe where it goes
// (console_win.cpp).
void PrintToTheCallersConsole();

} // namespace peerwise
