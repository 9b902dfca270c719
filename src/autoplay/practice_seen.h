#pragma once

#include "core/game.h"

namespace autoplay {

// What the bot's play brought out of the game's practice: the games where help came on, and the problems
// that came back. Read from the game's state each frame, as everything the bot knows.
class PracticeSeen {
public:
    void watch(const core::Game& game);
    int helpedGames() const { return helpedGames_; }
    int returnedProblems() const { return returnedProblems_; }

private:
    int level_ = 0;
    int game_ = 0;
    bool helpCounted_ = false;
    bool returnCounted_ = false;
    int helpedGames_ = 0;
    int returnedProblems_ = 0;
};

}  // namespace autoplay
