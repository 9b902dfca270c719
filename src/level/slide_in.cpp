#include "level/slide_in.h"

#include <algorithm>

#include "core/look.h"

namespace level {

namespace {
constexpr double calmSlideUnits = 24;
}  // namespace

engine::TweenHandle slideInTo(core::Game& game, const engine::Ref<engine::DisplayObject>& object, double x,
                              std::function<void()> onComplete) {
    if (game.savedData.calmMotion) object->x = std::min(object->x, x + calmSlideUnits);
    return game.rt.tweenTo(object, {.values = {.x = x}, .time = core::slideMs, .easing = engine::Easing::outExpo,
                                    .onComplete = std::move(onComplete)});
}

}  // namespace level
