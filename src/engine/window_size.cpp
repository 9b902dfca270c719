#include "engine/window_size.h"

#include <algorithm>

namespace engine {

WindowSize largestWindowWithin(int areaWidth, int areaHeight) {
    int width = std::max(1, areaWidth), height = std::max(1, areaHeight);
    // Integer arithmetic keeps the result inside the area: 16:9 and 4:3 rounded down, never up.
    if (width * 9 > height * 16) return {std::max(1, height * 16 / 9), height};
    if (width * 3 < height * 4) return {width, std::max(1, width * 3 / 4)};
    return {width, height};
}

}  // namespace engine
