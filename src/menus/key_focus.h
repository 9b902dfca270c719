#pragma once

#include <vector>

#include "core/game.h"
#include "input/game_keys.h"

namespace menus {

// The places the hand stops at on a page, in reading order; on the TV builds the hand is drawn in the
// parent group and points at the current one. The first stop to point at is given.
void setKeyStops(core::Game& game, core::KeyFocus& focus, engine::Group& parent, std::vector<core::KeyStop> stops,
                 std::size_t current = 0);
// The arrows move the hand to the nearest stop that way; a pick presses, or starts the hold of a stop that
// wants holding (its release breaks it). True when the key was one of these.
bool useFocusKey(core::Game& game, core::KeyFocus& focus, const input::GameKey& key);
bool isPickKey(const input::GameKey& key);
bool isBackKey(const input::GameKey& key);

}  // namespace menus
