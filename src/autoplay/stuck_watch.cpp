/*
 * Judges once a frame whether a level has stopped moving on, by two clocks in game time: one for
 * the level as a whole, one for input shut without motion. The text it returns names the place
 * through whereInLevel.
 */
#include "autoplay/stuck_watch.h"

#include "autoplay/strategy.h"
#include "content/game_record.h"

namespace autoplay {

namespace {

// The sky moves for the whole run; its motions say nothing about the level.
std::size_t skyMotions(const core::Game& game) {
    const auto& tweens = game.rt.tweens();
    std::size_t running = 0;
    for (const auto& motion : game.sky.cloudMotions) running += tweens.isRunning(*motion) ? 1 : 0;
    if (game.sky.birdFlight && tweens.isRunning(*game.sky.birdFlight)) ++running;
    return running;
}

}  // namespace

bool somethingMoves(const core::Game& game) {
    // The sky's running motions are taken off the total: with three clouds and the bird in flight,
    // 4 tweens mean stillness and 5 mean motion.
    return game.rt.tweens().count() > skyMotions(game) || !game.walks.playbacks.empty();
}

std::string whereInLevel(const core::Game& game) {
    const auto& run = game.levelRun;
    std::string where = "level " + std::to_string(run.level);
    if (game.options.gameOptions == nullptr || game.options.levelOptions == nullptr) return where;
    return where + ", game " + std::to_string(run.curGame) + " of " + std::to_string(game.options.levelOptions->count()) +
           " (" + kindName(game.options.gameplayMode()) + ")";
}

std::optional<std::string> StuckWatch::check(const core::Game& game) {
    double now = game.rt.now();
    bool inLevel = game.screenState.currentState == core::Screen::game;
    // Restarts the level clock once. Until then it runs from the time given at construction, so a
    // level that is never reached trips the same limit.
    if (inLevel && !levelSeen_) {
        levelSeen_ = true;
        levelStartedAt_ = now;
    }
    if (now - levelStartedAt_ >= levelLimitMs)
        return whereInLevel(game) + ": the level is not finished after 15 minutes of game time";

    bool shut = inLevel && !game.screenState.buttonsActive && !somethingMoves(game);
    if (!shut) {
        // A single frame with input open, something moving or another screen starts the 20 s
        // afresh.
        shutSince_.reset();
        return std::nullopt;
    }
    if (!shutSince_) shutSince_ = now;
    if (now - *shutSince_ >= shutGateLimitMs)
        return whereInLevel(game) + ": input has been shut for 20 s of game time with nothing moving";
    return std::nullopt;
}

}  // namespace autoplay
