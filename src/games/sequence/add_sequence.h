#pragma once

#include "core/game.h"

namespace games {

// Builds and arms one sequence game: a row of numbers or of repeating pictures on the grey band with one
// place covered by a blank card, and a row of answer cards below.
void AddSequenceGame(core::Game& game);
// The row, its blank, the answer values and the cards.
void sequenceCards(core::Game& game);
// The pick handler: the right card lands on the blank, a wrong one falls away.
void checkSequenceAnswer(core::Game& game, const core::CardRef& card, bool byKey);

}  // namespace games
