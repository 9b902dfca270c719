#pragma once

#include <cmath>

#include "engine/display.h"

namespace level {

// One frame of a star's bob around its rest height: a slow sine of the frame count, range units each way.
inline void bobStar(const engine::Ref<engine::Image>& star, double restY, int& frame, double range) {
    if (!star) return;
    frame += 1;
    star->y = restY + range * std::sin(frame / 30.0);
}

}  // namespace level
