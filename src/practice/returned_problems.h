#pragma once

#include "core/game.h"

namespace practice {

// A child keeps at most this many problems to come back; the oldest leave first.
inline constexpr std::size_t returnedProblemsKept = 30;
// A problem leaves once it has been right at the first try on this many different days.
inline constexpr std::size_t rightDaysToLeave = 2;

// At a level's start: the child's problems of this level come back, one a game, on the first games that
// can pose them.
void startVisit(core::Game& game);

// After the game's decoding, before its set-up: the first problem due that this game can pose is posed.
void chooseReturn(core::Game& game);

// The posed problem when it is one of the kind asked for, for the set-up to take its numbers from.
template <typename Numbers>
const Numbers* posed(const core::Game& game) {
    return game.returns.posed ? std::get_if<Numbers>(&*game.returns.posed) : nullptr;
}
bool isReturned(const core::Game& game);

// After the set-up: what the problem on screen is, so that its outcome can be kept.
void noteProblemShown(core::Game& game);

// Every pick, as the answer log reads its problem: the first wrong one puts the problem on the list (as its
// newest) and makes it come back later in this level. The file is written at once.
void notePick(core::Game& game, const std::string& problem, bool right);

// At the win: a listed problem right at the first try counts a day, and leaves after two.
void settleProblem(core::Game& game);

}  // namespace practice
