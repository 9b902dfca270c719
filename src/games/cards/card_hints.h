#pragma once

#include "core/game.h"

namespace games {

// The card a hint points at: a random card still on the board and not picked, never the previous hint's
// card. 0 when no card qualifies.
int chooseHintCard(core::Game& game);

// The show-me hint: one card wiggles to the wiggle sound.
void wiggle(core::Game& game);
// The traditional hint: one card turns face up for a moment.
void flipOne(core::Game& game);

// Swings the card on a damped spring around upright for duration ms; one card wiggles at a time.
void startWiggle(core::Game& game, const core::CardRef& card, double duration);
// One frame of the wiggle.
void animateActors(core::Game& game);

}  // namespace games
