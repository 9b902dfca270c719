#pragma once

#include <signal.h>

#include <optional>

namespace engine {

// SIGTERM and SIGINT held back for a run without a window, which has no event queue for them: the run
// asks between frames whether one came and ends cleanly (its files flushed, a won level saved) instead of
// dying with its output unwritten. A window leaves them to SDL, which turns them into a quit.
class StopSignals {
public:
    // Holds them back from here on, in this thread and the threads it starts.
    StopSignals();
    // Lets them through again.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop since the last look, without waiting.
    static std::optional<int> take();

private:
    sigset_t previous_{};
};

// "SIGTERM", "SIGINT".
const char* signalName(int signal);

}  // namespace engine
