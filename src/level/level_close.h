#pragma once

#include "core/game.h"

namespace level {

// Closes the run, won (levelCompleted) or abandoned, and brings the carousel back.
void closeGameScreen(core::Game& game);
// Ends at once what of a level left early still runs (its game, the hand, the stars' float), so that none
// of it is heard or acts while the carousel comes back; the close's own slide goes on.
void endLeftLevel(core::Game& game);
// The menu music again, in place of the level's.
void resumeTitleMusic(core::Game& game);

}  // namespace level
