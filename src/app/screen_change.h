#pragma once

#include "core/game.h"

namespace app {

// From now on, everything placed from the screen's edges follows each new screen shape (a resize, full
// screen on or off): the corner buttons, the peek button, the title's buttons and the sun keep their
// distance to their edges. The play area, placed on the canvas, stays where it is.
void followScreenChanges(core::Game& game);

}  // namespace app
