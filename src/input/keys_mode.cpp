#include "input/keys_mode.h"

#include <memory>
#include <string>

#include "input/desktop_keys.h"

namespace input {

namespace {

// The carousel shows no hand, and the picker brings its own out at its first key: both take the first key.
bool takesTheFirstKey(core::Screen screen) { return screen == core::Screen::select || screen == core::Screen::whosPlaying; }

}  // namespace

bool isPlayingKey(const std::string& keyName) {
    const DesktopKey* key = desktopKey(keyName);
    return key && key->controllerName != "buttonB" && key->controllerName != "menu";
}

void loadKeysMode(core::Game& game) {
    if (game.isRemote()) return;
    // The press that only brought the hand out; its release must not pick either.
    auto swallowed = std::make_shared<std::string>();
    game.rt.events().addKeyListener([&game, swallowed](const engine::KeyEvent& key) {
        if (key.phase == engine::KeyPhase::up) {
            if (swallowed->empty() || *swallowed != key.keyName) return false;
            swallowed->clear();
            return true;
        }
        if (game.inputMode.keysInUse || !isPlayingKey(key.keyName)) return false;
        game.inputMode.keysInUse = true;
        game.rt.post({keysTakeOverEvent, {}, {}});
        if (takesTheFirstKey(game.screenState.currentState)) return false;
        *swallowed = key.keyName;
        return true;
    });
    game.rt.events().setPointerWatcher([&game](int touchId) {
        if (touchId != keyTouchId) game.inputMode.keysInUse = false;
    });
}

}  // namespace input
