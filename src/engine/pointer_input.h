#pragma once

#include <cstdint>
#include <functional>

#include "engine/runtime.h"

union SDL_Event;

namespace engine {

// The size of the window in the units its events are given in, and of what is drawn in it in pixels
// (they differ on a high-density screen).
struct WindowArea {
    int width = 0, height = 0;
    int pixelWidth = 0, pixelHeight = 0;
};

// The mouse's left button and the fingers on a touchscreen as the game's one touch. One hand plays: while
// a gesture is under way every other finger and the mouse are ignored, and the mouse clicks that a system
// makes up from a touch (SDL's own, or a browser's just after the finger lifts) never count a second time.
class PointerInput {
public:
    PointerInput(Runtime& runtime, std::function<WindowArea()> area) : runtime_(runtime), area_(std::move(area)) {}

    // Queues what a mouse or finger event means; false for any other event.
    bool handle(const SDL_Event& event);

    // A mouse press this soon after a finger lifted is taken for the system's copy of that touch.
    static constexpr std::uint32_t madeUpClickMs = 700;

private:
    enum class Source { none, mouse, finger };
    void handleMouseButton(const SDL_Event& event);
    void handleMouseMotion(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    bool ownsFinger(const SDL_Event& event) const;
    void queue(TouchPhase phase, double windowX, double windowY, int touchId = 0);

    Runtime& runtime_;
    std::function<WindowArea()> area_;
    Source owner_ = Source::none;
    std::int64_t touchDevice_ = 0;
    std::int64_t finger_ = 0;
    bool fingerLifted_ = false;
    std::uint32_t fingerLiftedAt_ = 0;
};

}  // namespace engine
