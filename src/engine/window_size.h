#pragma once

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The largest window no wider than 16:9 and no narrower than 4:3 that fits in an area of this size.
WindowSize largestWindowWithin(int areaWidth, int areaHeight);

// The size, scaled down evenly (its shape kept) until neither side passes its limit; the size itself when
// it already fits. Never below 1 x 1.
WindowSize shrunkToFit(WindowSize size, int maxWidth, int maxHeight);

}  // namespace engine
