/*
 * Brings keys from different sources into the single GameKey form, so that handlers need not know
 * the build. relayedKeyEvent packs a remote's key into a named event and readRelayedKey unpacks
 * it; the other builds convert raw key events directly. listenForGameKeys chooses the source once,
 * when the listener is added.
 */
#include "input/game_keys.h"

#include "input/desktop_keys.h"

namespace input {

namespace {
constexpr const char* pressPhase = "began";
constexpr const char* releasePhase = "ended";
}  // namespace

engine::NamedEvent relayedKeyEvent(const std::string& keyName, bool pressed, int nativeKeyCode, double time) {
    return {relayedKeyEventName,
            {{"keyName", keyName}, {"phase", pressed ? pressPhase : releasePhase}},
            {{"nativeKeyCode", nativeKeyCode}, {"time", time}}};
}

GameKey readRelayedKey(const engine::NamedEvent& event) {
    auto text = [&](const char* field) {
        auto found = event.text.find(field);
        return found == event.text.end() ? std::string() : found->second;
    };
    // A phase other than "began", a missing one included, reads as a release; a missing name
    // becomes an empty string.
    return {text("keyName"), text("phase") == pressPhase, true};
}

std::optional<engine::AnyListenerHandle> listenForGameKeys(core::Game& game, std::function<void(const GameKey&)> listener,
                                                        engine::Events::Owner owner) {
    auto& events = game.rt.events();
    if (game.myData.isFireTV) {
        return events.addListener(
            relayedKeyEventName, [listener](const engine::NamedEvent& event) { listener(readRelayedKey(event)); },
            std::move(owner));
    }
    if (game.version.appStore == core::Store::ouya) {
        return events.addKeyListener(
            [listener](const engine::KeyEvent& event) {
                listener({event.keyName, event.phase == engine::KeyPhase::down, false});
                return false;
            },
            std::move(owner));
    }
    // A touch build's keyboard and controllers speak as the controller build's do, once keys are in use.
    return events.addKeyListener(
        [&game, listener](const engine::KeyEvent& event) {
            // Enter arrives as "return" and is passed on as "buttonA"; a key without an entry is
            // dropped. keysInUse is asked at each event, so a change of mode needs no new
            // listener.
            const DesktopKey* key = desktopKey(event.keyName);
            if (key && game.keysInUse()) listener({key->controllerName, event.phase == engine::KeyPhase::down, false});
            return false;
        },
        std::move(owner));
}

}  // namespace input
