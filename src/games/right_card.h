#pragma once

#include "core/game.h"

namespace games {

// The card that a right pick takes now in the current game: the number due in a count, the card that fills
// the open blank, the answer of a question or a row, the partner of a pair's first card. None once the game
// is answered, between the pairs of a matching game (any card may start one), and while no card on the
// board is right.
core::CardRef rightCardNow(const core::Game& game);

// A card still on the board to be picked: shown, not fallen away, not used.
bool stillInPlay(const core::Game& game, const core::Card& card);

}  // namespace games
