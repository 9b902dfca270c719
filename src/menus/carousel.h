#pragma once

#include "core/game.h"

namespace menus {

// Builds the character carousel, off screen, in a new mainContainer on top of everything present.
void loadSelectScreen(core::Game& game);

}  // namespace menus
