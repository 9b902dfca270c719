#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "engine/runtime.h"

namespace app {

// Plays an input script into a running game through the runtime's input queue, the path the window's
// touches and keys take: each event is delivered on the first frame at or after its time. A tap (or a
// key) presses in that frame and releases in the next, and events due meanwhile follow the release one
// frame later, so that taps of the same time never overlap; tap-name taps the centre of the topmost shown
// object of that name as it stood on screen in the frame before.
class ScriptPlayer {
public:
    // Told of a line that cannot be played as written (a tap-name whose object is not shown), with its
    // line number; the line is also said on standard error.
    using ProblemObserver = std::function<void(int line, const std::string& problem)>;

    ScriptPlayer(engine::Runtime& runtime, std::vector<ScriptEvent> events, ProblemObserver onProblem = {});
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    bool finished() const { return next_ == events_.size() && secondHalves_.empty(); }

private:
    // Queues what the coming frame delivers.
    void queueDue();
    void queue(const ScriptEvent& event);
    void touch(engine::TouchPhase phase, double x, double y);
    void key(const std::string& name, engine::KeyPhase phase);

    engine::Runtime& runtime_;
    std::vector<ScriptEvent> events_;
    ProblemObserver onProblem_;
    std::size_t next_ = 0;
    std::vector<ScriptEvent> secondHalves_;  // releases and key-ups of the last frame's taps and keys
    engine::OwnedFrameListener listener_;
};

}  // namespace app
