#pragma once

#include <functional>

#include "core/game.h"

namespace level {

// Slides a part of a game (its cards, its lines, its pictures) in to x over the slide time. With calm motion
// it comes only the last few units of the way, so that nothing sweeps across the screen; the time and the
// easing stay, and so does every moment of the game that follows the slide.
engine::TweenHandle slideInTo(core::Game& game, const engine::Ref<engine::DisplayObject>& object, double x,
                              std::function<void()> onComplete = {});

// Where a part that slides in to x starts from: where it waits, or with calm motion no farther than a few
// units beside x, on the same side.
double slideStart(const core::Game& game, double waiting, double x);

}  // namespace level
