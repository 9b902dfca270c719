#pragma once

#include "core/game.h"
#include "input/game_keys.h"

namespace games {

// Cards carrying the numbers of a counting sequence, laid out in a grid, picked one by one in ascending
// order. A wrong pick starts the count again from the first number.

// Builds the board of the current game record and arms input; the level run's set-up slot for counting.
void AddCountingGame(core::Game& game);

// A pick: a touch on a card while the gate is open ...
void CheckCounting(core::Game& game, const core::CardRef& card);
// ... or a remote pick key, which picks the card under the hand.
void countingKey(core::Game& game, const input::GameKey& key);

// The numbers of the board in the order they are laid out: ascending, or shuffled when the shuffle flag
// is set.
std::vector<int> countingNumbers(core::Game& game);

}  // namespace games
