#pragma once

#include "core/game.h"

namespace core {

// The entry module's steps after the runtime exists: device profile, screen metrics, display layers,
// then init(). The records of the game must already be in game.content.
void startGame(Game& game);

// Canvas metrics from how the runtime fits the canvas to the screen.
ScreenMetrics computeScreenMetrics(const engine::ScreenFit& fit);
void createDisplayLayers(Game& game);

// The start sequence: logo in, settings and progress, title music, backgrounds; then finishInit.
void init(Game& game);
void finishInit(Game& game);

// Opens the input gate.
inline void makeButtonsActive(Game& game) { game.screenState.buttonsActive = true; }

}  // namespace core
