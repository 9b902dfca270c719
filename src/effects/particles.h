#pragma once

#include <string>

#include "core/game.h"

namespace effects {

// One burst: count images of width x height thrown from (x, y) with speeds (units per frame) drawn
// uniformly from the ranges, tinted with the colour (0-255 a channel).
struct Burst {
    std::string image;
    double width, height;
    int count;
    double x, y;
    double minXSpeed = -4, maxXSpeed = 4, minYSpeed = -16, maxYSpeed = 6;
    int red = 255, green = 255, blue = 255;
};

// Starts a burst in the explosions layer. Its particles fly, spin and fall under gravity; the whole burst
// goes when its first particle falls past y = 5000. With calm motion on, nothing is thrown.
void newEmitter(core::Game& game, const Burst& burst);

}  // namespace effects
