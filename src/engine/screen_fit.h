#pragma once

namespace engine {

// How the 512 x 384 canvas sits on a screen of the given pixel size. Wider than 3:2, the whole canvas
// fits and the long sides show margin; otherwise the canvas fills the screen and the overflow is cropped
// equally on both sides.
struct ScreenFit {
    double pixelsPerUnit = 1;
    double originX = 0, originY = 0;  // canvas coordinates of the screen's left and top edges
    double visibleWidth = 512, visibleHeight = 384;  // the part of the canvas that is on screen
    double screenWidth = 512, screenHeight = 384;    // the whole screen, in canvas units
    bool fitMode = false;
};

constexpr double canvasWidth = 512;
constexpr double canvasHeight = 384;

ScreenFit fitCanvas(int pixelWidth, int pixelHeight);

}  // namespace engine
