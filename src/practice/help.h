#pragma once

#include "core/game.h"

namespace practice {

// Wrong picks at one problem after which the game helps with it.
inline constexpr int wrongPicksBeforeHelp = 2;
// Wrong picks at one problem after which the game shows the right card.
inline constexpr int wrongPicksBeforeHand = 3;

// A wrong pick at the problem on screen is counted; true once the game helps with this problem.
bool noteWrongPick(core::Game& game);
// Whether the game helps with the problem on screen.
bool helpIsOn(const core::Game& game);

}  // namespace practice
