#pragma once

#include "core/game.h"

namespace app {

// Starts level N as soon as the title screen is in, as a tap on its character would: for play-testing.
void startLevelAfterTitle(core::Game& game, int level);

}  // namespace app
