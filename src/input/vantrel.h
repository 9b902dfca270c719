#pragma once

#include "core/game.h"

namespace input {

// The Fire TV key relay: 100 ms after loading it turns every raw key event with a key name in its map
// into a relayed event (consuming the raw key, so the back key does not leave the game); a key without a
// name is left to the platform.
void loadVantrel(core::Game& game);

}  // namespace input
