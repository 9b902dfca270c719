/*
 * Ends a headless run on a signal and keeps a level that is won but not yet saved.
 */
#include "app/stop_request.h"

#include <iomanip>
#include <iostream>

#include "core/save_data.h"
#include "engine/stop_signals.h"

namespace app {

bool stopRequested(core::Game& game) {
    auto signal = engine::StopSignals::take();
    if (!signal) return false;
    core::LevelRunState& run = game.levelRun;
    if (run.levelWon && game.screenState.currentState == core::Screen::game) {
        // Cleared before the save, so a later call does not save the same win again.
        run.levelWon = false;
        core::saveLevelData(game);
    }
    // The clock runs in ms: 12345 prints as 12.3 s.
    std::cerr << "hayloft: stopped by " << engine::signalName(*signal) << " after " << std::fixed << std::setprecision(1)
              << game.rt.now() / 1000 << " s of game time\n";
    return true;
}

}  // namespace app
