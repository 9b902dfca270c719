#pragma once

#include "core/game.h"

namespace level {

// Clears the current game's cards, objects and handlers.
void resetGameItems(core::Game& game);

}  // namespace level
