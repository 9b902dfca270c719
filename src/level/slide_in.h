#pragma once

#include <functional>

#include "core/game.h"

namespace level {

// Slides a part of a game (its cards, its lines, its pictures) in to x over the slide time. With calm motion
// it comes only the last few units of the way, so that nothing sweeps across the screen; the time and the
// easing stay, and so does every moment of the game that follows the slide.
engine::TweenHandle slideInTo(core::Game& game, const engine::Ref<engine::DisplayObject>& object, double x,
                              std::function<void()> onComplete = {});

}  // namespace level
