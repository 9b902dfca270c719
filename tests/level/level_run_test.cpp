/*
 * Plays levels in a scripted scenario and checks how a run moves from game to game, how it is
 * abandoned and how a missing game is reported. A test builds its own LevelGame, fixes with
 * useStops which games are stops where that matters, and only then starts the level. It then lets
 * time pass with stepMs or stepUntil and reads levelRun, the cards and the sound journal.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "level/level_close.h"
#include "level/path_player.h"
#include "level_fixture.h"

namespace level_tests {
namespace {

const engine::Color yellow = engine::Color::fromRgb255(254, 237, 44);
using testing_support::frame;

// Markers count from 1 and the vector from 0, so marker 1 is element 0. at() throws once the
// markers are cleared.
bool lit(const core::Game& game, int marker) {
    return game.levelRun.gamePathText.at(static_cast<std::size_t>(marker - 1))->tint == yellow;
}

// Stop, side, stop, side, stop: three numbered stops; a stop lights its number and walks the next leg,
// a side game does neither, and the third stop ends in the celebration instead of a walk.
TEST(LevelRun, StopsLightAndWalkSideGamesDoNeitherTheLastStopCelebrates) {
    LevelGame level;
    auto& game = level.game();
    useStops(game, 1, {true, false, true, false, true});
    level.startLevel(1);
    ASSERT_TRUE(level.stepUntil([&] { return level.gameReady(); }));
    auto& run = game.levelRun;
    // Only stops count and get a number: five games with three true flags give 3.
    ASSERT_EQ(run.numGames, 3);
    ASSERT_EQ(run.gamePathText.size(), 3u);
    const auto& map = *game.content->levelMap(1);

    level.winGame();
    level.scenario().stepMs(100);
    EXPECT_TRUE(lit(game, 1));
    EXPECT_FALSE(lit(game, 2));
    EXPECT_TRUE(level::isWalking(game, *run.gameIcon));
    EXPECT_EQ(run.currentWaypoint, 2);
    EXPECT_EQ(run.curWaypoint, 2);
    EXPECT_EQ(run.curGame, 2);
    ASSERT_TRUE(level.stepUntil([&] { return !level::isWalking(game, *run.gameIcon); }, 5000));
    // The walk may end just short of the leg's last recorded point, hence the 3 units of slack.
    engine::Point end = map.waypoints[0].origpath.back();
    EXPECT_NEAR(run.gameIcon->x, end.x, 3);
    EXPECT_NEAR(run.gameIcon->y, end.y, 3);

    double iconX = run.gameIcon->x;
    level.winGame();
    // A stop's walk has begun within 100 ms, so an icon still unmoved after 1500 ms means no walk.
    // Only curGame moves on.
    level.scenario().stepMs(1500);
    EXPECT_FALSE(lit(game, 2));
    EXPECT_EQ(run.gameIcon->x, iconX);
    EXPECT_EQ(run.currentWaypoint, 2);
    EXPECT_EQ(run.curWaypoint, 2);
    EXPECT_EQ(run.curGame, 3);

    level.winGame();
    level.scenario().stepMs(100);
    EXPECT_TRUE(lit(game, 2));
    EXPECT_EQ(run.currentWaypoint, 3);
    level.winGame();
    // Four wins have given four plays on channel 22. The last win must add none, as the
    // celebration sounds on channel 20.
    const auto praiseBefore = level.scenario().journalOf(engine::AudioJournalEntry::Action::play, 22).size();
    EXPECT_EQ(praiseBefore, 4u);

    level.winGame();
    level.scenario().stepMs(100);
    EXPECT_FALSE(lit(game, 3));
    EXPECT_EQ(run.currentWaypoint, 3);
    EXPECT_TRUE(run.victoryStar.alive());
    EXPECT_FALSE(run.worldStar.alive());
    EXPECT_EQ(level.scenario().journalOf(engine::AudioJournalEntry::Action::play, 22).size(), praiseBefore);
    EXPECT_EQ(level.playsOf("Audio/magic2.mp3", 20).size(), 1u);
}

// After a won game that is not the last stop: the game closes at 50 ms, its cards go at 750 ms and the
// next game's are made at 950 ms.
TEST(LevelRun, AWonGameClosesClearsAndSetsUpTheNextOnTime) {
    LevelGame level;
    auto& game = level.game();
    useStops(game, 1, {false, true, true});
    level.startLevel(1);
    double won = level.winGame();
    auto& run = game.levelRun;
    ASSERT_TRUE(level.stepUntil([&] { return run.curGame == 2; }));
    EXPECT_NEAR(level.now() - won, 50, frame);
    // The order of the waits matters: the wait for new cards would end at once while the old ones
    // are still there.
    ASSERT_TRUE(level.stepUntil([&] { return game.cardGame.cards.empty(); }));
    EXPECT_NEAR(level.now() - won, 750, 2 * frame);
    ASSERT_TRUE(level.stepUntil([&] { return !game.cardGame.cards.empty(); }));
    EXPECT_NEAR(level.now() - won, 950, 2 * frame);
    // Any one of the five praises may be chosen, so their plays are summed.
    EXPECT_EQ(level.playsOf("Audio/goodJob.mp3", 22).size() + level.playsOf("Audio/terrific.mp3", 22).size() +
                  level.playsOf("Audio/excellent.mp3", 22).size() + level.playsOf("Audio/wow.mp3", 22).size() +
                  level.playsOf("Audio/great.mp3", 22).size(),
              1u);
}

// A file that can't be opened reads as an empty string, so comparing before and after also catches
// one that newly appears.
std::string progressFile(LevelGame& level) {
    std::ifstream in(level.scenario().dataDir() / "levelData.txt");
    return {std::istreambuf_iterator<char>(in), {}};
}

// Back during a level saves nothing, and the next start of the level begins again at its first game.
TEST(LevelRun, AbandoningSavesNothingAndTheNextStartBeginsAtGameOne) {
    LevelGame level;
    auto& game = level.game();
    useStops(game, 1, {true, false, true});
    std::string before = progressFile(level);
    level.startLevel(1);
    level.winGame();
    ASSERT_TRUE(level.stepUntil([&] { return game.levelRun.curGame == 2 && level.gameReady(); }));
    game.screenState.currentState = core::Screen::select;
    level::closeGameScreen(game);
    // Outlasts the 950 ms after which a won game's successor gets its cards, so a timer left
    // running would show.
    level.scenario().stepMs(3000);

    auto& run = game.levelRun;
    EXPECT_EQ(progressFile(level), before);
    EXPECT_FALSE(game.progress.levels[1].completed);
    EXPECT_FALSE(run.endOfGame);
    EXPECT_EQ(run.curGame, 1);
    EXPECT_TRUE(game.cardGame.cards.empty());
    EXPECT_FALSE(run.gameBackground.alive());
    EXPECT_TRUE(run.gamePathText.empty());

    level.startLevel(1);
    ASSERT_TRUE(level.stepUntil([&] { return level.gameReady(); }));
    EXPECT_EQ(run.curGame, 1);
    // Two of the three games are stops. Marker 1 was lit in the abandoned run and must come back
    // unlit.
    EXPECT_EQ(run.gamePathText.size(), 2u);
    EXPECT_FALSE(lit(game, 1));
}

// An abandon between two games leaves no game to be set up on the carousel.
TEST(LevelRun, AbandoningBetweenGamesSetsUpNoFurtherGame) {
    LevelGame level;
    auto& game = level.game();
    useStops(game, 1, {true, false, true});
    level.startLevel(1);
    level.winGame();
    // At 300 ms the won game has closed, but clearing its cards (750 ms) and making the next ones
    // (950 ms) are still to come.
    level.scenario().stepMs(300);
    game.screenState.currentState = core::Screen::select;
    level::closeGameScreen(game);
    level.scenario().stepMs(3000);
    EXPECT_TRUE(game.cardGame.cards.empty());
    EXPECT_FALSE(game.levelRun.countTime);
}

TEST(LevelRun, AGameWithoutItsSetUpOperationIsReportedByName) {
    LevelGame level;
    auto& game = level.game();
    game.hooks.games = {};
    level.startLevel(1);
    // The set-up runs some time after startLevel returns, so the failure has to be waited for.
    ASSERT_TRUE(level.stepUntil([&] { return !game.levelRun.setUpFailure.empty(); }));
    EXPECT_TRUE(level.scenario().logged("nextGame: no counting game is built in (level 1, game 1)"));
}

}  // namespace
}  // namespace level_tests
