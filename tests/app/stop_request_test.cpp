#include "app/stop_request.h"

#include <gtest/gtest.h>

#include <csignal>

#include "app/level_start.h"
#include "autoplay/bot.h"
#include "engine/stop_signals.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;

std::vector<std::string> progressOnDisk(const Scenario& scenario) {
    return engine::Files({}, scenario.dataDir()).readDocumentLines("levelData.txt").value_or(std::vector<std::string>{});
}

// A stop asked for in the middle of a level keeps nothing of it, as Back would; one asked for once its last
// stop is won, while the celebration plays and before the close saves, keeps the level done.
TEST(StopRequest, AStopDuringTheCelebrationSavesTheWonLevelAndNothingEarlier) {
    Scenario scenario;
    core::Game& game = scenario.game();
    app::startLevelAfterTitle(game, 1);
    autoplay::Bot bot(game, autoplay::knownStrategies(), {.mistakes = 0, .seed = 3});
    engine::StopSignals held;
    EXPECT_FALSE(app::stopRequested(game));

    ASSERT_TRUE(scenario.stepUntil([&] { return !game.cardGame.cards.empty(); }, 60'000, "the first game"));
    std::raise(SIGINT);
    EXPECT_TRUE(app::stopRequested(game));
    EXPECT_EQ(progressOnDisk(scenario).at(0), "not completed");
    EXPECT_FALSE(app::stopRequested(game));  // the signal was taken

    ASSERT_TRUE(scenario.stepUntil([&] { return game.levelRun.levelWon; }, 15 * 60'000, "the last stop won"));
    ASSERT_EQ(progressOnDisk(scenario).at(0), "not completed");
    std::raise(SIGTERM);
    EXPECT_TRUE(app::stopRequested(game));
    auto lines = progressOnDisk(scenario);
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines[0], "completed");
    EXPECT_EQ(lines[101], "not locked");
}

}  // namespace
