#pragma once

#include "core/game.h"

namespace level {

// The run of one level, from its introduction to its close. The carousel sets level and currentState
// "game" and calls gameStartAnim1.
void gameStartAnim1(core::Game& game);
void gameStartAnim2(core::Game& game);
// Takes the introduction's words and its character away at once, as the picture built behind them
// dissolves in.
void hideIntroduction(core::Game& game);

}  // namespace level
