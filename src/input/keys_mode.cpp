/*
 * Switches a touch build between pointer and keys through one shared flag, inputMode.keysInUse.
 * The key listener sets it and the pointer watcher clears it, each posting an event only when the
 * flag changes.
 */
#include "input/keys_mode.h"

#include <memory>
#include <string>

#include "input/desktop_keys.h"

namespace input {

bool hasKeysOfItsOwn(core::Screen screen) {
    switch (screen) {
        case core::Screen::select:
        case core::Screen::whosPlaying:
        case core::Screen::children:
        case core::Screen::parentsArea:
        case core::Screen::progress: return true;
        case core::Screen::title:
        case core::Screen::parentsMenu:
        case core::Screen::game: return false;
    }
    return false;
}

bool isPlayingKey(const std::string& keyName) {
    const DesktopKey* key = desktopKey(keyName);
    // Testing the controller name also rules out Escape and Backspace, which map to "buttonB".
    return key && key->controllerName != "buttonB" && key->controllerName != "menu";
}

void loadKeysMode(core::Game& game) {
    if (game.isRemote()) return;
    // The press that only brought the hand out; its release must not pick either.
    auto swallowed = std::make_shared<std::string>();
    game.rt.events().addKeyListener([&game, swallowed](const engine::KeyEvent& key) {
        if (key.phase == engine::KeyPhase::up) {
            // Only the release of the swallowed key is held back; other releases pass.
            if (swallowed->empty() || *swallowed != key.keyName) return false;
            swallowed->clear();
            return true;
        }
        if (game.inputMode.keysInUse || !isPlayingKey(key.keyName)) return false;
        game.inputMode.keysInUse = true;
        game.rt.post({keysTakeOverEvent, {}, {}});
        // Leaving before the key is remembered lets its release through too.
        if (hasKeysOfItsOwn(game.screenState.currentState)) return false;
        *swallowed = key.keyName;
        return true;
    });
    game.rt.events().setPointerWatcher([&game](int touchId) {
        // A press made by the keys carries keyTouchId; without this test it would turn the keys
        // off again.
        if (touchId == keyTouchId || !game.inputMode.keysInUse) return;
        game.inputMode.keysInUse = false;
        game.rt.post({pointerTakesOverEvent, {}, {}});
    });
}

}  // namespace input
