#pragma once

#include "core/game.h"

namespace effects {

// Builds the sky (the sun, five clouds in two styles, the bird and the UFO) behind everything, starts its
// motion for the rest of the run, shows the title on the title state and fades the sky in.
void bgAnimationStart(core::Game& game);

// Where the sun stands: high in the sky of the menus, or during a level low enough that the instruction
// lines above it stay clear of its face.
enum class SunPlace { high, belowInstructions };
void moveSun(core::Game& game, SunPlace place);

}  // namespace effects
