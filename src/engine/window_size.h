#pragma once

namespace engine {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The largest window no wider than 16:9 and no narrower than 4:3 that fits in an area of this size.
WindowSize largestWindowWithin(int areaWidth, int areaHeight);

}  // namespace engine
