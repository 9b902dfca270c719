#include "autoplay/child_input.h"

#include <map>

#include "input/game_keys.h"

namespace autoplay {

namespace {

// The remote's key codes, for the keys the bot presses.
int fireTvKeyCode(const std::string& keyName) {
    static const std::map<std::string, int> codes{{"up", 19}, {"down", 20}, {"left", 21}, {"right", 22}, {"select", 23}};
    auto found = codes.find(keyName);
    return found == codes.end() ? 0 : found->second;
}

void sendKey(core::Game& game, const std::string& keyName, bool pressed) {
    auto& rt = game.rt;
    if (game.myData.isFireTV) {
        rt.post(input::relayedKeyEvent(keyName, pressed, fireTvKeyCode(keyName), rt.now()));
        return;
    }
    rt.events().queueKey({keyName, 0, pressed ? engine::KeyPhase::down : engine::KeyPhase::up});
}

}  // namespace

engine::Point canvasCentre(const engine::DisplayObject& object) {
    if (const auto* group = dynamic_cast<const engine::Group*>(&object))
        return object.localToContent(group->localContentBounds().center());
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

std::string pickKeyName(const core::Game& game) { return game.myData.isFireTV ? "select" : "buttonA"; }

void keyDown(core::Game& game, const std::string& keyName) { sendKey(game, keyName, true); }
void keyUp(core::Game& game, const std::string& keyName) { sendKey(game, keyName, false); }

}  // namespace autoplay
