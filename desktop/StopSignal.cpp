/*
 * Turns blocked signals into a value that can be polled, with no handler installed. A blocked
 * signal stays pending until stopSignal() takes it and keeps it in `received`, from which the exit
 * code and the log line are built.
 */
#include "StopSignal.h"

#include <signal.h>

#include <ctime>

#include "engine/base/Log.h"

namespace desktop {
namespace {

int received = 0;

sigset_t stopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);  // the terminal went away: end as a SIGTERM would
    return set;
}

}  // namespace

void blockStopSignals() {
    sigset_t set = stopSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int stopSignal() {
    // The first signal taken stays the answer, so a later one cannot change the exit code.
    if (received) return received;
    sigset_t pending;
    if (sigpending(&pending) != 0 ||
        (!sigismember(&pending, SIGTERM) && !sigismember(&pending, SIGINT) && !sigismember(&pending, SIGHUP)))
        return 0;
    sigset_t set = stopSet();
    const timespec now{0, 0};
    // With a zero timeout this returns at once; on failure `received` stays 0.
    int sig = sigtimedwait(&set, nullptr, &now);
    if (sig > 0) received = sig;
    return received;
}

int stopExitCode() {
    return 128 + stopSignal();
}

void reportStop() {
    int sig = stopSignal();
    engine::log("Stopped by %s", sig == SIGINT    ? "SIGINT"
                                 : sig == SIGTERM ? "SIGTERM"
                                 : sig == SIGHUP  ? "SIGHUP"
                                                  : "a signal");
}

}  // namespace desktop
