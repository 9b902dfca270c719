#pragma once

#include "core/game.h"

namespace level {

// The end of a level: the victory star's flight, the last hop, the balloons, the banner and the close.
void levelCelebration(core::Game& game);
void victoryStarFloat(core::Game& game);

}  // namespace level
