/*
 * Feeds script events into the runtime's event queue, one frame ahead. On each frame queueDue
 * first sends the releases left from the round before, then takes events from next_ on until one
 * is not yet due or a tap or key leaves its release waiting in secondHalves_. queue turns an event
 * into touch, key or text input. Events must come sorted by time, since only the one at next_ is
 * looked at.
 */
#include "app/script_player.h"

#include <utility>

#include "engine/scene_query.h"

namespace app {

namespace {

// Frame times are sums of a third of a ms; an event at a frame's time, written in whole ms, is on time.
constexpr double frameTimeSlackMs = 1e-6;

}  // namespace

ScriptPlayer::ScriptPlayer(engine::Runtime& runtime, std::vector<ScriptEvent> events, ProblemObserver onProblem)
    : runtime_(runtime), events_(std::move(events)), onProblem_(std::move(onProblem)) {
    // This direct call covers the coming frame, before any listener call. The listener captures
    // this, so the player must stay at one address while it is registered.
    queueDue();
    listener_ = runtime_.own(runtime_.addFrameListener([this] { queueDue(); }));
}


void ScriptPlayer::queueDue() {
    // exchange empties the list before the loop below tests it; what it held are plain releases
    // and key-ups, which add nothing new to it.
    for (const auto& half : std::exchange(secondHalves_, {})) queue(half);
    double comingFrame = runtime_.now() + engine::Runtime::frameMs;
    // One finger and one hand: after a tap or a key the rest wait for its release in the next frame.
    while (secondHalves_.empty() && next_ < events_.size() && events_[next_].timeMs <= comingFrame + frameTimeSlackMs) {
        queue(events_[next_++]);
    }
}

void ScriptPlayer::queue(const ScriptEvent& event) {
    using engine::KeyPhase;
    using engine::TouchPhase;
    ScriptEvent later = event;
    switch (event.action) {
        case ScriptAction::tap:
            touch(TouchPhase::began, event.x, event.y);
            later.action = ScriptAction::release;
            secondHalves_.push_back(later);
            break;
        case ScriptAction::press: touch(TouchPhase::began, event.x, event.y); break;
        case ScriptAction::move: touch(TouchPhase::moved, event.x, event.y); break;
        case ScriptAction::release: touch(TouchPhase::ended, event.x, event.y); break;
        case ScriptAction::tapName: {
            auto shown = engine::shownObjectsNamed(runtime_.stage(), event.name);
            if (shown.empty()) {
                std::string problem = "no object named \"" + event.name + "\" is shown, so nothing is tapped";
                runtime_.warn("input script line " + std::to_string(event.line) + ": " + problem);
                if (onProblem_) onProblem_(event.line, problem);
                break;
            }
            auto centre = shown.back()->contentBounds().center();
            // The tap goes through queue once more, which presses at the centre and holds back the
            // release. A missing object holds back nothing, so the next due event can follow in
            // the same frame.
            later.action = ScriptAction::tap;
            later.x = centre.x;
            later.y = centre.y;
            queue(later);
            break;
        }
        case ScriptAction::key:
            key(event.name, KeyPhase::down);
            later.action = ScriptAction::keyUp;
            secondHalves_.push_back(later);
            break;
        case ScriptAction::keyDown: key(event.name, KeyPhase::down); break;
        case ScriptAction::keyUp: key(event.name, KeyPhase::up); break;
        case ScriptAction::text: runtime_.events().queueText({engine::TextPhase::typed, event.name}); break;
    }
}

void ScriptPlayer::touch(engine::TouchPhase phase, double x, double y) { runtime_.events().queueTouch(phase, x, y); }

void ScriptPlayer::key(const std::string& name, engine::KeyPhase phase) {
    runtime_.events().queueKey(engine::KeyEvent{name, 0, phase});
}

}  // namespace app
