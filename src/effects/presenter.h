#pragma once

#include "core/game.h"

namespace effects {

enum class LeaveMode { down, fade };

// How far the figure reaches to either side of its group's x, in its own units before the group scales:
// its head's left edge, and the farthest its right hand comes as it waves and drops its arm.
struct Reach {
    double left = 0, right = 0;
};
Reach figureReach();

// Builds the presenter figure with its group at (x, 725), below the screen, and raises it; it waves, then
// breathes, blinks and tilts its head until it leaves. A figure still on screen goes at once. A smaller
// figure (scale below 1) still stands on the screen's bottom edge: it shrinks about the point it meets it.
void startCharAnim(core::Game& game, double x, double scale = 1);
// Stops the figure and takes it away: sinking ("down") or fading ("fade"); removed when that ends.
void removeCharAnim(core::Game& game, LeaveMode mode);

}  // namespace effects
