/*
 * Counts wrong picks in the shared tries state; the second sets helped, which nothing here clears.
 */
#include "practice/help.h"

namespace practice {

bool noteWrongPick(core::Game& game) {
    auto& tries = game.kindState.tries;
    ++tries.wrongPicks;
    if (tries.wrongPicks >= wrongPicksBeforeHelp) tries.helped = true;
    return tries.helped;
}

bool helpIsOn(const core::Game& game) { return game.kindState.tries.helped; }

}  // namespace practice
