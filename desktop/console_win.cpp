#include "console.h"

#include <cstdio>

#include <windows.h>

namespace peerwise {

namespace {

// A handle the caller gave the program: a console, a file or a pipe.
bool given(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE
           && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void PrintToTheCallersConsole()
{
    const bool output = given(STD_OUTPUT_HANDLE);
    const bool error = given(STD_ERROR_HANDLE);
    if (output && error)
        return;
    // Started from Explorer or a shortcut there is no console to take, and nothing is shown.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!output && std::freopen("CONOUT$", "w", stdout))
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (!error && std::freopen("CONOUT$", "w", stderr))
        std::setvbuf(stderr, nullptr, _IONBF, 0);
}

} // namespace peerwise
