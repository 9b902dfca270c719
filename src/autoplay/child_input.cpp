/*
 * Turns the touches and keys of a simulated player into entries on the runtime's event queue. A
 * press and its release are separate calls, and the caller must make both.
 */
#include "autoplay/child_input.h"

namespace autoplay {

engine::Point canvasCentre(const engine::DisplayObject& object) {
    // A group's children need not lie evenly round its origin, so its centre comes from their
    // bounds, not from its anchor.
    if (const auto* group = dynamic_cast<const engine::Group*>(&object))
        return object.localToContent(group->localContentBounds().center());
    // With anchorX 1 and width 60 the local x is -30, half a width left of the anchor.
    engine::Point local{(0.5 - object.anchorX) * object.width(), (0.5 - object.anchorY) * object.height()};
    return object.localToContent(local);
}

void pressAt(core::Game& game, engine::Point point, int touchId) {
    game.rt.events().queueTouch(engine::TouchPhase::began, point.x, point.y, touchId);
}

void releaseAt(core::Game& game, engine::Point point, int touchId) {
    game.rt.events().queueTouch(engine::TouchPhase::ended, point.x, point.y, touchId);
}

std::string keyName(Direction direction) {
    switch (direction) {
        case Direction::left: return "left";
        case Direction::right: return "right";
        case Direction::up: return "up";
        case Direction::down: return "down";
    }
    return "right";
}

std::string pickKeyName() { return "buttonA"; }

std::string backKeyName() { return "buttonB"; }

// The game's key sources turn these into the build's key names (and, on Fire TV, into the remote's codes
// for the relay).
KeySender controllerKeys(core::Game& game) {
    // Holds the game by reference, so the sender must not outlive it.
    return [&game](const std::string& keyName, bool pressed) {
        game.rt.events().queueKey({keyName, 0, pressed ? engine::KeyPhase::down : engine::KeyPhase::up});
    };
}

}  // namespace autoplay
