#pragma once

#include <cstddef>

namespace peerwise {

// The session's end ends the program at once: it holds nothing to save, so nothing need be
// torn down first.
//
// Linux (sessionsignals_posix.cpp): SIGTERM, SIGINT and SIGHUP end it by the signal's own
// default action: the process ends as killed by that signal (a parent sees which one), with
// no core. The toolkit and the libraries it loads may set handlers of their own, so the
// default action is put back once they are loaded; a signal the program was started with
// ignored (as nohup does for SIGHUP) stays ignored: that was the caller's choice.
//
// Windows (sessionsignals_win.cpp): a logoff or shutdown tells every window of the program
// that the session ends, once the session has asked whether it may (the program never
// refuses); the program then ends with status 0, whichever of its windows are open, as the
// system would end it anyway a moment later.
//
// Made before the application object (it notes how the program was started);
// endTheProgramWithTheSession() once the application object exists.
class SessionSignals
{
public:
    SessionSignals();
    void endTheProgramWithTheSession() const;

    // SIGTERM, SIGINT and SIGHUP.
    static constexpr std::size_t Count = 3;

private:
    bool m_ignoredAtStart[Count] = {};
};

} // namespace peerwise
