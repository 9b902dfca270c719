#pragma once

#include "core/game.h"

namespace app {

// The entry module's steps after the runtime exists: device profile, screen metrics, display layers,
// then init(). The records of the game must already be in game.content.
void startGame(core::Game& game);

// Canvas metrics from how the runtime fits the canvas to the screen.
core::ScreenMetrics computeScreenMetrics(const engine::ScreenFit& fit);
void createDisplayLayers(core::Game& game);

// The start sequence: logo in, settings and progress, title music, backgrounds; then finishInit.
void init(core::Game& game);
void finishInit(core::Game& game);

}  // namespace app
