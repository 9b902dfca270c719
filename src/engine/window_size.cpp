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

WindowSize shrunkToFit(WindowSize size, int maxWidth, int maxHeight) {
    maxWidth = std::max(1, maxWidth);
    maxHeight = std::max(1, maxHeight);
    if (size.width <= maxWidth && size.height <= maxHeight) return size;
    // The side that overshoots most decides; 64-bit products keep 16384 x 16384 exact.
    const auto w = static_cast<long long>(size.width), h = static_cast<long long>(size.height);
    if (w * maxHeight >= h * maxWidth) {
        return {maxWidth, static_cast<int>(std::max(1LL, h * maxWidth / w))};
    }
    return {static_cast<int>(std::max(1LL, w * maxHeight / h)), maxHeight};
}

}  // namespace engine
