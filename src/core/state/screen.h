#pragma once

namespace core {

// Canvas metrics, computed once at start from how the canvas sits on the screen.
struct ScreenMetrics {
    double halfW = 256;
    double halfH = 192;
    double center = 256;
    double screenOriginX = 0;
    double screenOriginY = 0;
    double screenEdgeX = 512;
    double screenEdgeY = 384;
};

}  // namespace core
