#pragma once

#include "core/game.h"

namespace menus {

// The world switch: the background, the sun, the clouds and the bird follow the carousel's target item.
void changeBackground(core::Game& game);
// Dark grey in the first two worlds, white in the third.
engine::Color worldTextColour(const core::Game& game);

// The sleeping animations around the new centre: the trio around the previous centre snaps back to full
// size, then the pulses and the z's start again.
void restartSleepingAnimations(core::Game& game, int previousCentre);
void stopSleepingAnimations(core::Game& game);

}  // namespace menus
