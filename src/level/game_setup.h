#pragma once

#include "core/game.h"

namespace level {

// The per-level set-up, then the first game. It sets no timer: it is named for the timer that calls it,
// half a second after startGame.
void setUpGameTimer(core::Game& game);
void setUpEquationTables(core::Game& game);
// Sets up game curGame of the level through the set-up operation of its kind.
void nextGame(core::Game& game);
// The idle clock of a running game, one tick a frame.
void countTime(core::Game& game);
void worldStarFloat(core::Game& game);

}  // namespace level
