#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

#include <cstddef>
#include <iterator>

namespace peerwise {

// SIGTERM, SIGINT and SIGHUP end the program at once, by the signal's own default action: the
// process ends as killed by that signal (a parent sees which one), with no core, and there is
// nothing to save or tear down first. The toolkit and the libraries it loads may set handlers
// of their own, so the default action is put back once they are loaded; a signal the program
// was started with ignored (as nohup does for SIGHUP) stays ignored: that was the caller's
// choice.
//
// Made before the application object (it notes which signals came ignored);
// restoreDefaultActions() once the application object exists.
class SessionSignals
{
public:
    SessionSignals();
    void restoreDefaultActions() const;

private:
#ifdef Q_OS_UNIX
    static constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
    bool m_ignoredAtStart[std::size(Signals)] = {};
#endif
};

} // namespace peerwise
