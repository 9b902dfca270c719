#pragma once

#include "core/game.h"

namespace games {

// The hand points at the right card. On a touch device a hand of its own nods towards the card; it follows
// the card as the row closes up, moves on to the next right card, and is gone once nothing is left to pick
// (it belongs to the game's cards and leaves with them). On a remote device the hand the child steers is
// put on the right card once it comes back after the pick.
void pointAtRightCard(core::Game& game);

inline constexpr const char* helpHandName = "helpHand";

}  // namespace games
