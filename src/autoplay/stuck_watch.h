#pragma once

#include <optional>
#include <string>

#include "core/game.h"

namespace autoplay {

// Notices a level that no longer moves on: not finished within its time, or input shut while nothing
// moves on screen for too long.
class StuckWatch {
public:
    static constexpr double levelLimitMs = 15 * 60 * 1000;
    static constexpr double shutGateLimitMs = 20 * 1000;

    explicit StuckWatch(double startedAt) : levelStartedAt_(startedAt) {}

    // Called every frame; where the level stuck, once it has.
    std::optional<std::string> check(const core::Game& game);

private:
    double levelStartedAt_;
    bool levelSeen_ = false;
    std::optional<double> shutSince_;
};

// Whether anything of the game is moving on its own: a tween or a walk (the ever-moving sky aside).
bool somethingMoves(const core::Game& game);

// Where the level run is, for the bot's reports: "level 3, game 2 of 5 (counting)".
std::string whereInLevel(const core::Game& game);

}  // namespace autoplay
