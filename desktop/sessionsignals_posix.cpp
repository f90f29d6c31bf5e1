/*
 * Records at construction which signals are ignored, then later resets and unblocks the others,
 * pairing Signals with m_ignoredAtStart by index.
 */
#include "sessionsignals.h"

#include <iterator>

#include <pthread.h>
#include <signal.h>

namespace peerwise {

namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
static_assert(std::size(Signals) == SessionSignals::Count);

} // namespace

SessionSignals::SessionSignals()
{
    for (std::size_t i = 0; i < std::size(Signals); ++i) {
        struct sigaction current = {};
        // With a null new action, sigaction only reads the current one; a failed query counts as
        // not ignored.
        m_ignoredAtStart[i] = sigaction(Signals[i], nullptr, &current) == 0
                              && current.sa_handler == SIG_IGN;
    }
}

void SessionSignals::endTheProgramWithTheSession() const
{
    sigset_t unblock;
    sigemptyset(&unblock);
    for (std::size_t i = 0; i < std::size(Signals); ++i) {
        if (m_ignoredAtStart[i])
            continue;
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(Signals[i], &action, nullptr);
        sigaddset(&unblock, Signals[i]);
    }
    // A signal left blocked would stay pending despite its default action; this changes only the
    // calling thread's mask.
    pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
}

} // namespace peerwise
