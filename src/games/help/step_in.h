#pragma once

#include "core/game.h"

namespace games {

// A wrong pick at the problem on screen is counted. At the second the game helps with what the problem
// shows: number cards show their dots, an equation its dot strips, and the problem is heard again, a
// counting question as its things counted aloud. From the third the hand points at the right card. The help comes on top of what a wrong pick
// does anyway.
void wrongPickSeen(core::Game& game);

}  // namespace games
