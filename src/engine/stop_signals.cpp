/*
 * Blocks the two stop signals for as long as an object lives, so one that arrives stays pending
 * until take() collects it; the destructor puts back the mask the constructor saved.
 */
#include "engine/stop_signals.h"

#include <ctime>

namespace engine {

namespace {

sigset_t stopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

StopSignals::StopSignals() {
    sigset_t set = stopSet();
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
}

StopSignals::~StopSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

std::optional<int> StopSignals::take() {
    sigset_t set = stopSet();
    // A zero timeout makes sigtimedwait poll: with nothing pending it fails at once.
    const timespec now{0, 0};
    int signal = sigtimedwait(&set, nullptr, &now);
    if (signal < 0) return std::nullopt;
    return signal;
}

const char* signalName(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal"; }

}  // namespace engine
