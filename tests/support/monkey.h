#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/store.h"

namespace testing_support {

// A seeded monkey: a whole game on one store setting, played for gameMs of game time by random touches,
// drags, long holds and keys at random moments, while the invariants of a healthy game are checked every
// frame and every second. What it does is written, as it does it, to scriptFile as an input script (the
// game binary's --input), so that even a run a sanitizer ends leaves its replay behind.
struct MonkeyOptions {
    core::Store store = core::Store::desktop;
    std::uint32_t seed = 1;
    double gameMs = 60'000;
    std::filesystem::path scriptFile;
};

struct MonkeyReport {
    std::string failure;  // empty when every invariant held
    double failedAtMs = 0;
    double playedMs = 0;
    int levelStarts = 0;
    std::size_t inputEvents = 0;
    std::size_t peakObjects = 0;
};

MonkeyReport runMonkey(const MonkeyOptions& options);

// Every key name a keyboard, a controller or a remote of any build gives the game.
const std::vector<std::string>& monkeyKeyNames();

// The game binary's command line that replays a monkey's script on the same store and seed.
std::string monkeyReplayCommand(const MonkeyOptions& options, double untilMs);

}  // namespace testing_support
