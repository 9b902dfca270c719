#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/game.h"
#include "engine/events.h"

namespace input {

// The named event that carries a remote's keys on Fire TV, after the relay has named them.
inline constexpr const char* relayedKeyEventName = "onFTVKey";

// A key as the game's handlers see it, from either source.
struct GameKey {
    std::string keyName;
    bool pressed = false;  // the key went down (a release is never a press)
    bool relayed = false;  // it came through the Fire TV relay, not as a raw key event
};

// The relayed event of a key: its name, "began" or "ended" as a touch would carry, its code and its time.
engine::NamedEvent relayedKeyEvent(const std::string& keyName, bool pressed, int nativeKeyCode, double time);
GameKey readRelayedKey(const engine::NamedEvent& event);

// Listens for the game's keys: the relayed events on Fire TV, the raw key events on the "Ouya" store
// setting, and on a touch build the keyboard's and controllers' keys under the controller's names while keys
// are in use. The listener never consumes a raw key, so every game handler hears it. A listener given an
// owner stops once the owner is removed.
std::optional<engine::AnyListenerHandle> listenForGameKeys(core::Game& game, std::function<void(const GameKey&)> listener,
                                                        engine::Events::Owner owner = std::nullopt);

}  // namespace input
