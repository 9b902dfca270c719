#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace bench {

// The benchmark scene, the same one bench/peer/main.lua builds in LÖVE: sprites from the game's pictures,
// each moving on a chain of eased tweens, repeating timers that retint them and frame listeners that
// swing their height; optionally churn (objects made and removed every frame) and a touch injected every
// frame on the sprites that listen for touches.
struct SceneShape {
    int sprites = 1000;
    int timers = 200;
    int listeners = 20;
    int churnPerFrame = 0;  // objects made and removed each frame, each living churnLifeFrames
    bool touches = false;
};

constexpr int churnLifeFrames = 30;
constexpr int pictureCount = 40;

// The pictures the scene draws, sorted by name: the same list in both engines.
std::vector<std::string> scenePictures(const std::filesystem::path& resources);

class SyntheticScene {
public:
    SyntheticScene(engine::Runtime& rt, SceneShape shape);
    // Work done before each frame by the "outside world": churn and touches.
    void beforeFrame();
    std::size_t objectCount() const;

private:
    void moveOn(const engine::Ref<engine::DisplayObject>& sprite);
    void churn();
    void touch();

    engine::Runtime& rt_;
    SceneShape shape_;
    std::vector<std::string> pictures_;
    engine::Ref<engine::Group> layer_;
    engine::Ref<engine::Group> churnLayer_;
    std::vector<engine::Ref<engine::Image>> sprites_;
    std::vector<std::vector<engine::Ref<engine::Rect>>> churned_;
    engine::Ref<engine::Text> counter_;
    std::uint64_t frame_ = 0;
    int touchesTaken_ = 0;
};

}  // namespace bench
