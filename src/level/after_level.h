#pragma once

#include <optional>

#include "core/game.h"

namespace level {

// The playable level at the centred carousel item + offset, if there is one.
std::optional<int> carouselItemLevel(const core::Game& game, int offset);
// A first completion's star pop on the carousel and, when the next character slept, its wake-up and the
// start of its level. Runs from 1600 ms into the close.
void startAfterLevelSequence(core::Game& game);

}  // namespace level
