/*
 * Plays the game with random input on each store profile and expects no broken invariant. For each
 * profile and seed it builds the options, names a script file after both, and hands them to
 * runMonkey, which writes its input there and stops at the first fault. The report then decides
 * whether the script is kept.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/store.h"
#include "support/monkey.h"
#include "support/test_seed.h"

namespace {

namespace fs = std::filesystem;

double fromEnvironment(const char* name, double fallback) {
    // Unset or empty gives the fallback; atof reads text that is no number as 0.
    const char* text = std::getenv(name);
    return text && *text ? std::atof(text) : fallback;
}

// Every kind of device: touch screens, a Fire TV remote, a controller console.
std::vector<core::Store> profiles() {
    return {core::Store::desktop, core::Store::googlePlay, core::Store::amazonFireTV, core::Store::ouya};
}

// A few minutes of game time on every profile in the suite; scripts/monkey.sh runs more seeds for longer
// (HAYLOFT_MONKEY_SEEDS, HAYLOFT_MONKEY_MINUTES), and HAYLOFT_SEED replays one.
TEST(Monkey, RandomTouchesAndKeysOnEveryProfileKeepTheGameHealthy) {
    testing_support::TestSeed seed;
    const int seeds = static_cast<int>(fromEnvironment("HAYLOFT_MONKEY_SEEDS", 1));
    const double minutes = fromEnvironment("HAYLOFT_MONKEY_MINUTES", 5);
    const fs::path folder = fs::path(HAYLOFT_TEST_OUTPUT_DIR) / "monkey";
    fs::create_directories(folder);
    for (const auto& store : profiles()) {
        for (int n = 0; n < seeds; ++n) {
            // Seeds count up from the base: base 7 with three seeds plays 7, 8 and 9 on every
            // profile. Five minutes become 300'000 ms.
            testing_support::MonkeyOptions options{store, seed.value() + static_cast<std::uint32_t>(n), minutes * 60'000};
            std::string label = std::string(core::storeName(store)) + "-" + std::to_string(options.seed);
            // The replay command prints the script path unquoted, so a space would split it in a
            // shell.
            for (char& c : label) c = c == ' ' ? '_' : c;
            options.scriptFile = folder / (label + ".txt");
            // Flushed before the run, so the seed is known even if the process dies in it.
            std::cout << "monkey: " << store << ", seed " << options.seed << " (HAYLOFT_SEED=" << options.seed
                      << " replays it; its input script: " << options.scriptFile.string() << ")" << std::endl;
            auto report = testing_support::runMonkey(options);
            std::cout << "monkey: " << store << ": " << report.playedMs / 60'000 << " min of game time, "
                      << report.inputEvents << " input events, " << report.levelStarts << " level starts, at most "
                      << report.peakObjects << " display objects" << std::endl;
            EXPECT_EQ(report.failure, "") << store << ", seed " << options.seed << ", at " << report.failedAtMs
                                          << " ms of game time; replay: HAYLOFT_SEED=" << options.seed
                                          << ", or " << testing_support::monkeyReplayCommand(options, report.failedAtMs);
            // A failed run keeps its script, which the replay command reads.
            if (report.failure.empty()) fs::remove(options.scriptFile);
        }
    }
}

}  // namespace
