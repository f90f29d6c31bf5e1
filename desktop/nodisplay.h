#pragma once

namespace peerwise {

// While the application object is made, holds the toolkit's messages back: if no display can
// be opened, the user gets one clear line on stderr ("<command>: cannot open a display (the
// platform's reason). Start <name> in a desktop session, ...") and the process ends with
// status 1, instead of the toolkit's page of plugin advice, abort and core dump. Once the
// application object exists, the guard goes and the held messages are given out in order,
// to the handler that was there before.
class NoDisplayGuard
{
public:
    // `command` is what the user typed to start the program, `name` its name in a sentence;
    // both must last as long as the guard.
    NoDisplayGuard(const char *command, const char *name);
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;
};

} // namespace peerwise
