#pragma once

#include <functional>
#include <vector>

#include "content/level_map.h"
#include "core/game.h"

namespace level {

// Moves the object along the walk, one prepared point a frame, with the walk's extra motion. onDone runs
// once, with the object, on the frame after the last pass; never for a walk that repeats forever (-1),
// whose playback ends only when its object is removed. Several walks may run at once, also on one object.
void animateCharacter(core::Game& game, engine::Ref<engine::DisplayObject> object, const content::WalkRecord& animInfo,
                      std::function<void(engine::Ref<engine::DisplayObject>)> onDone);

// Whether a walk is still playing on the object.
bool isWalking(const core::Game& game, const engine::DisplayObject& object);

// The preparation steps, in the order a walk applies them; exposed for the tests of their arithmetic.
std::vector<engine::Point> stretchOnto(const std::vector<engine::Point>& points, engine::Point start, engine::Point finish);
std::vector<engine::Point> smoothPath(const std::vector<engine::Point>& points, double strength);
std::vector<engine::Point> resamplePath(const std::vector<engine::Point>& points, double seconds);

}  // namespace level
