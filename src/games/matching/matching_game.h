#pragma once

#include "core/game.h"
#include "input/game_keys.h"

namespace games {

// The memory game of pairs, in both modes: show-me (every face up from the start) and traditional (face
// down, a pick turns a card, the peek button shows all faces while held).

// Sets up and starts the game of the current game record; the level run's set-up slot for matching.
void AddMatchCards(core::Game& game);

// A pick of a card: a touch on it (taken whatever the input gate says) ...
void MatchingTap(core::Game& game, const core::CardRef& card);
// ... or a remote key while the gate is open, which picks the card under the hand.
void matchingKey(core::Game& game, const input::GameKey& key);

// Judges the two oldest picks once a pick's animation is over.
void CheckForMatch(core::Game& game);
// A found pair hops and bursts into stars; the last one wins the game.
void cardWinHop(core::Game& game, const core::CardRef& a, const core::CardRef& b);

}  // namespace games
