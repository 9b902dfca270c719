#pragma once

#include "core/game.h"

namespace games {

// The red cross a wrong pick shows on its card, at the card's size.
inline constexpr double wrongCrossWidth = 59;
inline constexpr double wrongCrossHeight = 50;
inline constexpr const char* wrongMarkName = "wrongMark";

// A wrong pick on a card that stays on the board: the card shakes and the red cross shows on it for a
// moment, so that the child sees which card was wrong as well as hearing it.
void markWrongOnBoard(core::Game& game, const core::CardRef& card);

}  // namespace games
