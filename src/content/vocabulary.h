#pragma once

#include "core/game.h"

namespace content {

// Fills the game's card vocabulary from the content records, placing the scattered picture positions
// around the screen centre.
void loadImageOptions(core::Game& game);

}  // namespace content
