#include <gtest/gtest.h>

#include <map>

#include "level_fixture.h"

namespace level_tests {
namespace {

using testing_support::frame;

// When each carousel hook was called, and the input gate at that moment.
struct CarouselLog {
    std::map<std::string, double> calls;
    bool gateOpenedOnTheWay = false;
};

std::shared_ptr<CarouselLog> recordCarousel(LevelGame& level) {
    auto log = std::make_shared<CarouselLog>();
    auto& hooks = level.game().hooks.carousel;
    auto record = [log, &level](const char* name) {
        return [log, &level, name] { log->calls[name] = level.now(); };
    };
    hooks.showAgain = record("showAgain");
    hooks.starPop = record("starPop");
    hooks.starSettle = record("starSettle");
    hooks.stepToNext = record("stepToNext");
    hooks.nextStopsSnoring = record("nextStopsSnoring");
    hooks.nextWakes = record("nextWakes");
    hooks.nextOpensEyes = record("nextOpensEyes");
    return log;
}

// Plays the level through and returns the time its close began; the carousel log notes an open gate.
double playLevel(LevelGame& level, int number, const std::shared_ptr<CarouselLog>& log) {
    useStops(level.game(), number, {true, false, true});
    level.startLevel(number);
    for (int i = 0; i < 3; ++i) level.winGame();
    double closed = level.waitForClose();
    auto& game = level.game();
    level.stepUntil([&] {
        if (game.screenState.buttonsActive) log->gateOpenedOnTheWay = true;
        return false;
    }, 6000);
    return closed;
}

void expectAt(const CarouselLog& log, const std::string& hook, double closed, double ms) {
    auto found = log.calls.find(hook);
    ASSERT_NE(found, log.calls.end()) << hook << " was not called";
    // Each chained step may start up to a frame late.
    EXPECT_GE(found->second - closed, ms - frame) << hook;
    EXPECT_LE(found->second - closed, ms + 5 * frame) << hook;
}

// A first completion while the next character sleeps: the star pops, the carousel steps on, the next
// character wakes and its level is started, about 5 s after the close, with input shut all along.
TEST(AfterLevel, AFirstCompletionWakesTheNextCharacterOnTime) {
    LevelGame level;
    auto log = recordCarousel(level);
    double closed = playLevel(level, 1, log);
    auto& run = level.game().levelRun;

    expectAt(*log, "showAgain", closed, 500);
    expectAt(*log, "starPop", closed, 1600);
    expectAt(*log, "starSettle", closed, 2100);
    expectAt(*log, "stepToNext", closed, 3100);
    expectAt(*log, "nextStopsSnoring", closed, 3600);
    expectAt(*log, "nextWakes", closed, 3850);
    expectAt(*log, "nextOpensEyes", closed, 3950);
    EXPECT_TRUE(run.startNextLevel);
    EXPECT_FALSE(run.endOfGame);
    EXPECT_FALSE(run.levelCompleted);
    EXPECT_FALSE(log->gateOpenedOnTheWay);

    auto pops = level.playsOf("Audio/pop1.mp3", 19);
    ASSERT_FALSE(pops.empty());
    EXPECT_NEAR(pops.back() - closed, 1600, 2 * frame);
    auto alarm = level.playsOf("Audio/alarm.mp3", 16);
    ASSERT_EQ(alarm.size(), 1u);
    EXPECT_NEAR(alarm.front() - closed, 3850, 5 * frame);
    EXPECT_TRUE(level.playsOf("Audio/outdoors.mp3", 1).size() == 1) << "only the start-up's title music";
    EXPECT_TRUE(level.game().progress.levels[1].completed);
    EXPECT_TRUE(level.game().progress.levels[2].awake);
}

// The flags move as the carousel reads them: set at the close, cleared by the star pop.
TEST(AfterLevel, TheCarouselFlagsFollowTheStarPop) {
    LevelGame level;
    auto log = recordCarousel(level);
    auto& run = level.game().levelRun;
    useStops(level.game(), 1, {true, true});
    level.startLevel(1);
    level.winGame();
    level.winGame();
    level.waitForClose();
    EXPECT_TRUE(run.levelCompleted);
    EXPECT_TRUE(run.levelNotCompleted);
    EXPECT_TRUE(run.nextCharLocked);
    level.stepUntil([&] { return log->calls.count("showAgain") > 0; });
    EXPECT_TRUE(run.fromMenu);
    EXPECT_TRUE(run.fromGame);
    EXPECT_FALSE(level.game().drawMemory.prevGame.has_value());
    level.stepUntil([&] { return log->calls.count("starPop") > 0; });
    EXPECT_FALSE(run.levelCompleted);
    EXPECT_FALSE(run.levelNotCompleted);
    EXPECT_TRUE(run.endOfGame);
}

// A replay: no star pop, no wake-up; the title music comes back after 2.8 s.
TEST(AfterLevel, AReplayShowsNoStarPopAndBringsTheTitleMusicBack) {
    LevelGame level;
    auto log = recordCarousel(level);
    level.game().progress.levels[1].completed = true;
    level.game().progress.levels[2].awake = true;
    double closed = playLevel(level, 1, log);
    auto& run = level.game().levelRun;
    EXPECT_EQ(log->calls.count("starPop"), 0u);
    EXPECT_EQ(log->calls.count("stepToNext"), 0u);
    EXPECT_FALSE(run.startNextLevel);
    EXPECT_FALSE(run.levelCompleted);
    auto music = level.playsOf("Audio/outdoors.mp3", 1);
    ASSERT_EQ(music.size(), 2u);
    EXPECT_NEAR(music.back() - closed, 2800, 2 * frame);
}

// The last level: its star pops, nobody is woken, and the title music comes back.
TEST(AfterLevel, TheLastLevelWakesNoOne) {
    LevelGame level;
    auto log = recordCarousel(level);
    double closed = playLevel(level, 14, log);
    auto& run = level.game().levelRun;
    expectAt(*log, "starPop", closed, 1600);
    EXPECT_EQ(log->calls.count("stepToNext"), 0u);
    EXPECT_EQ(log->calls.count("nextWakes"), 0u);
    EXPECT_FALSE(run.startNextLevel);
    EXPECT_FALSE(run.endOfGame);
    auto music = level.playsOf("Audio/outdoors.mp3", 1);
    ASSERT_EQ(music.size(), 2u);
    EXPECT_NEAR(music.back() - closed, 2800, 2 * frame);
    EXPECT_TRUE(level.game().progress.levels[14].completed);
}

// The celebration's sounds and its close: applause as the banner starts, the praise when it is in, the
// close 3 s later; the level music is silenced.
TEST(AfterLevel, TheCelebrationSpeaksThenClosesThreeSecondsAfterTheBanner) {
    LevelGame level;
    useStops(level.game(), 1, {true, true});
    level.startLevel(1);
    level.winGame();
    double won = level.winGame();
    double closed = level.waitForClose();
    auto magic = level.playsOf("Audio/magic2.mp3", 20);
    auto applause = level.playsOf("Audio/applause.mp3", 30);
    auto great = level.playsOf("Audio/youreDoingGreat.mp3", 29);
    ASSERT_EQ(magic.size(), 1u);
    ASSERT_EQ(applause.size(), 1u);
    ASSERT_EQ(great.size(), 1u);
    EXPECT_NEAR(magic.front(), won, frame);
    EXPECT_NEAR(great.front() - applause.front(), 700, 2 * frame);
    EXPECT_NEAR(closed - great.front(), 3000, 2 * frame);
    EXPECT_EQ(level.playsOf("Audio/victoryMusic.mp3", 23).size(), 1u);
    for (int channel = 2; channel <= 5; ++channel) EXPECT_FALSE(level.scenario().rt().audio().isPlaying(channel));
    EXPECT_FALSE(level.game().screenState.buttonsActive);
}

}  // namespace
}  // namespace level_tests
