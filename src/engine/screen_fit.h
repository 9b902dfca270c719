#pragma once

namespace engine {

// How the 512 x 384 canvas sits on a screen of the given pixel size. Landscape from 4:3 to 3:2, the canvas
// fills the screen and the overflow is cropped equally at the top and bottom; any other shape fits the
// whole canvas, with margin on the long sides.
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
