#pragma once

#include "core/game.h"

namespace level {

// Closes the run, won (levelCompleted) or abandoned, and brings the carousel back.
void closeGameScreen(core::Game& game);
// The menu music again, in place of the level's.
void resumeTitleMusic(core::Game& game);

}  // namespace level
