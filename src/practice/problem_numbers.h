#pragma once

#include <optional>

#include "core/game.h"

namespace practice {

// The numbers and things of the problem on screen, once its game is set up; nothing for a problem that
// cannot be posed again (matching boards, and a "How many are" whose pictures are drawn one by one).
std::optional<core::ProblemNumbers> problemOnScreen(const core::Game& game);

// Whether the game just decoded, before its set-up, can pose the problem as it was: the same kind of game,
// the same places blank, the same board size and step, numbers inside its range.
bool canPose(const core::Game& game, const core::ProblemNumbers& numbers);

// Puts what the decoding drew for the problem in the problem's place; the set-up reads the rest from the
// posed problem itself.
void poseOptions(core::Game& game, const core::ProblemNumbers& numbers);

}  // namespace practice
