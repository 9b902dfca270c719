#pragma once

#include "core/game.h"

namespace level {

// The run of one level, from its introduction to its close. The carousel sets level, changes the screen to
// "game" and calls gameStartAnim1.
void gameStartAnim1(core::Game& game);
void gameStartAnim2(core::Game& game);
// Builds the level picture, its numbered stops, the goal star and the walking character.
void startGame(core::Game& game);
// The per-level set-up, then the first game.
void setUpGameTimer(core::Game& game);
void setUpEquationTables(core::Game& game);
// Sets up game curGame of the level through the set-up operation of its kind.
void nextGame(core::Game& game);
// The idle clock of a running game, one tick a frame.
void countTime(core::Game& game);
void worldStarFloat(core::Game& game);
// Ends a won game: the next game, or the level's close when its last stop is won.
void goodJobSequenceClose(core::Game& game);
// Clears the current game's cards, objects and handlers.
void resetGameItems(core::Game& game);
// Closes the run, won (levelCompleted) or abandoned, and brings the carousel back.
void closeGameScreen(core::Game& game);
// Ends at once what of a level left early still runs (its game, the hand, the stars' float), so that none
// of it is heard or acts while the carousel comes back; the close's own slide goes on.
void endLeftLevel(core::Game& game);
// The menu music again, in place of the level's.
void resumeTitleMusic(core::Game& game);

}  // namespace level
