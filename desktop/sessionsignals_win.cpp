#include "sessionsignals.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace peerwise {

namespace {

// The session's end as the system tells it to each top-level window: WM_QUERYENDSESSION
// first, which the toolkit answers (yes: nothing here asks it to refuse), then WM_ENDSESSION
// saying whether the session really ends. Once it does, the system may end the process at any
// moment after the message returns; the program ends itself now instead, while no window is
// in the middle of anything. A window's close would not do: the About window's close brings the
// main window back, as its frame's does.
class SessionEndFilter final : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_ENDSESSION && msg->wParam) {
            std::fflush(nullptr);
            std::_Exit(EXIT_SUCCESS);
        }
        return false;
    }
};

} // namespace

// Nothing to note: Windows starts a program with no signals to inherit.
SessionSignals::SessionSignals() = default;

void SessionSignals::endTheProgramWithTheSession() const
{
    static SessionEndFilter filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

} // namespace peerwise
