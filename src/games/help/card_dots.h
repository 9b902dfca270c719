#pragma once

#include "core/game.h"

namespace games {

// Every number card still in play shows its dots under its digits, so that a child who does not yet read
// the number can count it. The dots ride with the digits through every motion of the card.
void showCardDots(core::Game& game);

inline constexpr const char* cardDotsName = "cardDots";

}  // namespace games
