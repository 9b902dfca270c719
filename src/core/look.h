#pragma once

#include <functional>

#include "engine/geometry.h"
#include "engine/runtime.h"

namespace core {

// What every screen shares: the grey of its words and digits, and the pace at which its parts fade and
// slide, so one screen handing over to the next feels like one motion. The grey is dark enough to read at
// 4.5:1 on the deepest blue at the top of the sky, on the sun and on the question band.
inline const engine::Color textGrey = engine::Color::fromRgb255(43, 43, 43);
inline constexpr double fadeMs = 700;
inline constexpr double slideMs = 700;
inline constexpr double offScreenX = 900;  // where sliding parts wait, just past the right edge

// The easing every screen part moves with: quick at first, settling gently.
inline engine::TweenSpec easeOut(engine::TweenValues values, double ms = fadeMs, std::function<void()> done = {}) {
    return {.values = values, .time = ms, .easing = engine::Easing::outExpo, .onComplete = std::move(done)};
}

inline void fadeOut(engine::Runtime& rt, const engine::Ref<engine::DisplayObject>& object) {
    if (object) rt.tweenTo(object, easeOut({.alpha = 0}));
}

}  // namespace core
