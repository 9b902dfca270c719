#pragma once

#include "core/game.h"

namespace app {

// Fills every hook of the game: the one place where a lower layer's call up the layers is wired.
void fillHooks(core::Game& game);

}  // namespace app
