/*
 * Measures the clear border of a picture by scanning its alpha bytes, then works out from the
 * drawn size whether that border hides the soft edge and how much of it can be cut off.
 */
#include "engine/edge_feather.h"

#include <algorithm>
#include <cmath>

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

bool isOpaque(const std::uint32_t* argb, int width, int height, int pitchPixels) {
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = argb + static_cast<std::ptrdiff_t>(y) * pitchPixels;
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

namespace {
// With 100 texels across 40 pixels, half a pixel is 1.25 texels and the reach is 2.25.
double rimReachTexels(int sizeTexels, double sizePixels) { return 0.5 * sizeTexels / sizePixels + 1; }
}  // namespace

bool marginHidesRim(int clearTexels, int sizeTexels, double sizePixels) {
    if (sizeTexels <= 0 || sizePixels < 1) return false;
    return clearTexels >= rimReachTexels(sizeTexels, sizePixels);
}

int trimmableTexels(int clearTexels, int sizeTexels, double sizePixels) {
    if (sizeTexels <= 0 || sizePixels < 1) return 0;
    // Rounding up keeps enough margin: of 5 clear texels with a reach of 2.25, 3 stay and 2 can
    // go.
    return std::max(0, clearTexels - static_cast<int>(std::ceil(rimReachTexels(sizeTexels, sizePixels))));
}

}  // namespace engine
