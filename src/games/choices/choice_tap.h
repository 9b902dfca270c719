#pragma once

#include <vector>

#include "core/game.h"
#include "games/choices/choice_judging.h"

namespace games {

// The pick handler of the equation game and of the two-number question. A touch is taken whether or not the
// gate is open, a key only while it is; the picked card fills the open blank (it pops, speaks, hops and lands
// in it), is ignored when it fits only a blank that is not open yet, or falls away.
void ChoiceTap(core::Game& game, const core::CardRef& card, bool byKey);

// The equation as it stands now, for judging a pick.
EquationPlaces currentEquation(const core::Game& game);
// The values of the cards still in their rows (not filled into a blank, not fallen), other than `except`.
std::vector<int> cardsInPlay(const core::Game& game, const core::CardRef& except);

}  // namespace games
