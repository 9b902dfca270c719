#pragma once

#include <vector>

#include "core/game.h"

namespace level {

// The problem on screen as the clips that say it, word after word: an equation as a sentence with its
// blanks as "what" or "something", a number or picture row as far as it goes, the cards a question
// compares as they stand. Empty for the games whose instruction already says everything.
std::vector<engine::SoundRef> problemSentence(const core::Game& game);

}  // namespace level
