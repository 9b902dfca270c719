#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display.h"
#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/owned.h"

namespace core {

// The extra motion of a walk on top of following its points.
enum class WalkMotion { none, hop, wobble, follow };

// One running walk: the object, its prepared points and how far it has got.
struct Playback {
    engine::Ref<engine::DisplayObject> object;
    std::vector<engine::Point> path;  // the prepared points, shown one a frame
    WalkMotion motion = WalkMotion::none;
    double height = 0;     // hop
    double frequency = 0;  // hop and wobble
    double degrees = 0;    // wobble
    double smoothing = 0;  // follow
    int repeats = 0;       // -1: forever
    std::function<void(engine::Ref<engine::DisplayObject>)> onDone;
    int frame = 1;      // the next point to show, from 1
    int loopCount = 0;  // finished passes
    bool playing = true;
    bool release = false;  // the object's release: false while this walk plays it
};

// The path player's walks, in the order they were started. The frame handler is registered only while
// there is a walk to play.
struct WalkState {
    std::vector<std::shared_ptr<Playback>> playbacks;
    engine::OwnedFrameListener frameHandler;
};

}  // namespace core
