#pragma once

#include "core/game.h"

namespace games {

// The hand points at the right card and nods towards it, on every device; it follows the card as the row
// closes up and moves on to the next right card, and it is gone once nothing is left to pick. It belongs
// to the game's cards and leaves with them.
void pointAtRightCard(core::Game& game);

inline constexpr const char* helpHandName = "helpHand";

}  // namespace games
