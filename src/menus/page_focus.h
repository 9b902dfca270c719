#pragma once

#include <vector>

#include "core/game.h"
#include "input/game_keys.h"

namespace menus {

// The places the hand stops at on a page, in reading order; on the TV builds the hand is drawn in the
// parent group and points at the current one. The first stop to point at is given.
void setPageStops(core::Game& game, core::PageFocus& focus, engine::Group& parent, std::vector<core::PageStop> stops,
                 std::size_t current = 0);
// The arrows move the hand to the nearest stop that way; a pick presses, or starts the hold of a stop that
// wants holding (its release breaks it). True when the key was one of these.
bool usePageKey(core::Game& game, core::PageFocus& focus, const input::GameKey& key);
bool isPickKey(const input::GameKey& key);
bool isBackKey(const input::GameKey& key);

}  // namespace menus
