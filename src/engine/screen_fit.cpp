#include "engine/screen_fit.h"

#include <algorithm>

namespace engine {

ScreenFit fitCanvas(int pixelWidth, int pixelHeight) {
    double width = std::max(1, pixelWidth), height = std::max(1, pixelHeight);
    ScreenFit fit;
    // Filling crops: only a landscape screen between 4:3 and 3:2 may lose a little of the canvas's top and
    // bottom. A narrower or portrait screen fits instead, so that no side of the play area is cut off.
    double aspect = width / height;
    fit.fitMode = aspect > 1.5 || aspect < canvasWidth / canvasHeight;
    double fitScale = std::min(width / canvasWidth, height / canvasHeight);
    double fillScale = std::max(width / canvasWidth, height / canvasHeight);
    fit.pixelsPerUnit = fit.fitMode ? fitScale : fillScale;
    fit.screenWidth = width / fit.pixelsPerUnit;
    fit.screenHeight = height / fit.pixelsPerUnit;
    fit.originX = (canvasWidth - fit.screenWidth) / 2;
    fit.originY = (canvasHeight - fit.screenHeight) / 2;
    fit.visibleWidth = std::min(canvasWidth, fit.screenWidth);
    fit.visibleHeight = std::min(canvasHeight, fit.screenHeight);
    return fit;
}

}  // namespace engine
