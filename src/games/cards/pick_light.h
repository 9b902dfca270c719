#pragma once

#include "core/game.h"

namespace games {

// A taken card lights up at once: a warm glow in the card's shape stands behind it and follows it as it
// pops, settles and hops, so that the child sees the pick taken on the very frame of the touch, before
// the pop has grown enough to see. It fades as the card settles and goes with the card.
void lightCard(core::Game& game, const core::CardRef& card);

// The glow's name in the scene.
inline constexpr const char* pickLightName = "pickLight";

}  // namespace games
