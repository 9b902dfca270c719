#pragma once

#include <string>

#include "core/game.h"

namespace games {

// Tells the answer log of one pick. Called before the pick changes the board, so the problem still reads
// as the child saw it.
void reportPick(core::Game& game, std::string problem, const core::Card& picked, bool right);

// The problem on the board as a person reads it, blanks as "?".
std::string equationProblem(const core::Game& game);  // "3 + ? = 5"; a question's lines come first
std::string questionProblem(const core::Game& game);  // the question as it is shown
std::string sequenceProblem(const core::Game& game);  // "1, 2, 3, ?"
std::string oneAnswerProblem(const core::Game& game);  // the sequence row or the question
std::string countingProblem(const core::Game& game);  // "count 1 to 10: 4"
std::string matchingProblem(const core::Card& first);  // "match cow"

}  // namespace games
