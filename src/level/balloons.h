#pragma once

#include "core/game.h"

namespace level {

// Makes the celebration's 10 to 20 balloons below the bottom edge, each with its reflection, and starts the
// victory music; nothing when no level is up. The balloon layer comes to the front: the caller brings the
// back button to the front before and the victory star after.
void makeBalloons(core::Game& game);

// Lifts one of the first nine balloons into view first and starts them all rising.
void balloonStart(core::Game& game);

// The frame handler: the balloons rise and drift faster and faster; once they are all popped or all gone
// off the top, the sky is emptied and the shared speeds start again.
void floatBalloons(core::Game& game);

// The touch handler of balloon index: a press pops it (its number spoken, a pop, a burst of stars in its
// colour). It takes every touch it is given, whatever the input gate says.
bool pop(core::Game& game, std::size_t index, const engine::TouchEvent& event);

// Gives every balloon and reflection its size from creation back.
void resetBalloonScale(core::Game& game);

}  // namespace level
