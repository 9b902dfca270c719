/*
 * Attaches, after a short delay, a raw key listener that looks up each key's name and posts it as
 * a relayed event, unless no key map fits the device.
 */
#include "input/vantrel.h"

#include "input/game_keys.h"
#include "input/relay_key_maps.h"

namespace input {

namespace {

constexpr double attachDelayMs = 100;

bool relay(core::Game& game, RelayMap map, const engine::KeyEvent& raw) {
    auto keyName = relayKeyName(map, raw.nativeKeyCode);
    if (!keyName) return false;
    // An event without a positive time takes the runtime's current time.
    double time = raw.time > 0 ? raw.time : game.rt.now();
    game.rt.post(relayedKeyEvent(*keyName, raw.phase == engine::KeyPhase::down, raw.nativeKeyCode, time));
    return true;
}

}  // namespace

void loadVantrel(core::Game& game) {
    auto map = relayMapFor(game.rt.device().platformName, game.myData.isFireTV);
    if (!map) return;
    game.rt.after(attachDelayMs, [&game, map = *map] {
        game.rt.events().addKeyListener([&game, map](const engine::KeyEvent& raw) { return relay(game, map, raw); });
    });
}

}  // namespace input
