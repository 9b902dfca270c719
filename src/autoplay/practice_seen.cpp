/*
 * Turns conditions that may hold for many frames into counts of games: each is counted at its
 * first sighting, and the flags clear when the level or game number changes.
 */
#include "autoplay/practice_seen.h"

#include "practice/help.h"
#include "practice/returned_problems.h"

namespace autoplay {

void PracticeSeen::watch(const core::Game& game) {
    // Other screens leave the flags as they are.
    if (game.screenState.currentState != core::Screen::game) return;
    const auto& run = game.levelRun;
    if (run.level != level_ || run.curGame != game_) {
        level_ = run.level;
        game_ = run.curGame;
        helpCounted_ = returnCounted_ = false;
    }
    if (!helpCounted_ && practice::helpIsOn(game)) {
        helpCounted_ = true;
        ++helpedGames_;
    }
    if (!returnCounted_ && practice::isReturned(game)) {
        returnCounted_ = true;
        ++returnedProblems_;
    }
}

}  // namespace autoplay
