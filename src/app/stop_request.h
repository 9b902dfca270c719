#pragma once

#include "core/game.h"

namespace app {

// Asked between the frames of a headless run: true when SIGTERM or SIGINT asked it to stop (see
// engine::StopSignals), after saving a level whose last stop is won, as its close would have, and
// saying on standard error what stopped the run.
bool stopRequested(core::Game& game);

}  // namespace app
