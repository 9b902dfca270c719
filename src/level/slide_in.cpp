/*
 * Works out where a sliding part starts, puts it there and tweens it to its resting x, so the jump
 * and the slide happen in one call.
 */
#include "level/slide_in.h"

#include <algorithm>

#include "core/look.h"

namespace level {

namespace {
constexpr double calmSlideUnits = 24;
}  // namespace

double slideStart(const core::Game& game, double waiting, double x) {
    if (!game.savedData.calmMotion) return waiting;
    // For x = 400 a part waiting at 1000 starts at 424; one already within 24 units stays where it
    // is.
    return std::clamp(waiting, x - calmSlideUnits, x + calmSlideUnits);
}

engine::TweenHandle slideInTo(core::Game& game, const engine::Ref<engine::DisplayObject>& object, double x,
                              std::function<void()> onComplete) {
    object->x = slideStart(game, object->x, x);
    return game.rt.tweenTo(object, {.values = {.x = x}, .time = core::slideMs, .easing = engine::Easing::outExpo,
                                    .onComplete = std::move(onComplete)});
}

}  // namespace level
