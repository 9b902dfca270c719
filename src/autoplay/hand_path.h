#pragma once

#include <optional>
#include <vector>

#include "autoplay/child_input.h"
#include "core/game.h"

namespace autoplay {

// The arrow presses that bring the remote's hand from the card it points at to the given card, fewest
// first, by the hand's own rules (which go by list order, so some cards are out of reach from some places);
// none when the hand cannot get there. Empty when it is there already.
std::optional<std::vector<Direction>> handPath(const core::Game& game, const core::CardRef& to);

// Whether a pick can reach the card now: always by touch, by the hand's moves on a remote device.
bool canPick(const core::Game& game, const core::CardRef& card);

}  // namespace autoplay
