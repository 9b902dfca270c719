#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "core/game.h"

namespace app {

// A headless run played by the bot. With --level: steps the game until that level closes (0) or the bot is
// stuck, or the game kind cannot be set up, or limitMs of game time have passed (1, with a line saying
// where). Without: from the title through the menus, level after level, until limitMs have passed or every
// level is done (0) or a level sticks (1); each level's end is told on standard output. The bots draw
// from seed, the run's seed.
int playHeadless(core::Game& game, const AppOptions& options, std::uint32_t seed, std::optional<double> limitMs);

// On screen the bot goes through the menus and plays every level that starts, for as long as the window
// runs; it tells each level's end on standard error. The returned object keeps it playing.
class AutoplayDemo;
std::shared_ptr<AutoplayDemo> startDemo(core::Game& game, const AppOptions& options, std::uint32_t seed);
// Whether the demo has nothing left to do: every level done, or a level it is stuck in.
bool courseOver(const AutoplayDemo& demo);
// Tells how the course went: 0 and the number of levels finished, or 1 and where it stuck.
int courseResult(const AutoplayDemo& demo);

}  // namespace app
