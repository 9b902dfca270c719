#pragma once

#include "core/game.h"
#include "engine/events.h"

namespace games {

// The peek button of traditional matching: while it is held every face shows; the faces close 1.5 s after
// it is let go.
void peekPressed(core::Game& game);
void peekReleased(core::Game& game);
// The button's touch handler.
bool peek(core::Game& game, const engine::TouchEvent& event);

}  // namespace games
