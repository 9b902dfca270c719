#pragma once

#include <memory>

#include "engine/screen_fit.h"

struct SDL_Surface;

namespace engine {

class Group;

// The screen as it was at one moment. Its pixels are drawn only when something first draws the picture,
// from a copy of the scene kept until then: a run without a window takes pictures for its transitions
// that nobody may ever look at, and drawing them is most of such a run's work. Drawn late or at once, the
// pixels are the same.
class ScenePicture {
public:
    // A picture already drawn.
    explicit ScenePicture(std::shared_ptr<SDL_Surface> pixels) : pixels_(std::move(pixels)) {}
    // A picture of this copy of a scene (see DisplayObject::lookalike), drawn when first needed.
    ScenePicture(std::shared_ptr<const Group> scene, const ScreenFit& fit) : scene_(std::move(scene)), fit_(fit) {}

    bool awaitsDrawing() const { return scene_ != nullptr; }
    const Group* scene() const { return scene_.get(); }
    const ScreenFit& fit() const { return fit_; }
    // Null until drawn, and when drawing failed.
    const std::shared_ptr<SDL_Surface>& pixels() const { return pixels_; }
    // The drawn pixels (null when drawing failed); the copy of the scene is let go.
    void setDrawn(std::shared_ptr<SDL_Surface> pixels) {
        pixels_ = std::move(pixels);
        scene_.reset();
    }

private:
    std::shared_ptr<SDL_Surface> pixels_;
    std::shared_ptr<const Group> scene_;
    ScreenFit fit_;
};

}  // namespace engine
