#include "engine/edge_feather.h"

#include <algorithm>

namespace engine {

std::array<int, 2> transparentMargins(const std::uint32_t* argb, int width, int height, int pitchPixels) {
    int across = width, down = height;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = argb + static_cast<std::ptrdiff_t>(y) * pitchPixels;
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) == 0) continue;
            across = std::min({across, x, width - 1 - x});
            down = std::min({down, y, height - 1 - y});
        }
    }
    return {across, down};
}

bool marginHidesRim(int clearTexels, int sizeTexels, double sizePixels) {
    if (sizeTexels <= 0 || sizePixels < 1) return false;
    double texelsPerPixel = sizeTexels / sizePixels;
    return clearTexels >= 0.5 * texelsPerPixel + 1;
}

}  // namespace engine
