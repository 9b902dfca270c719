/*
 * Checks smaller services of the runtime: alerts, opened addresses, the two clocks and the random
 * source. The alert and address tests act on the runtime and read back what it recorded. The clock
 * tests step whole frames, so game time moves in known amounts whatever the real time. The random
 * tests compare generators given the same seed.
 */
#include <set>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine_tests {
namespace {

class RuntimeServicesTest : public EngineTest {};

TEST_F(RuntimeServicesTest, AlertChoiceArrivesWithTheNextFrame) {
    std::vector<std::string> heard;
    rt().answerAlert(1);  // nothing on screen: ignored
    rt().after(0, [&] { heard.push_back("timer"); });
    // Choices are numbered from one: answerAlert(3) below picks "Later" and hands 3 to this
    // callback.
    rt().showAlert({"Rate us", "Do you like it?", {"Yes", "No", "Later"}, [&](int choice) {
                        heard.push_back("choice " + std::to_string(choice) + " at frame " +
                                        std::to_string(rt().frameNumber()));
                    }});
    ASSERT_TRUE(rt().pendingAlert());
    EXPECT_EQ(rt().pendingAlert()->buttons.size(), 3u);
    driver->stepFrames(2);
    // The timer fired while the alert was up, so an open alert does not hold back game time.
    EXPECT_EQ(heard, std::vector<std::string>{"timer"});  // it waits for an answer

    rt().answerAlert(3);
    driver->stepFrames(2);
    // Two frames had passed when the answer was given. It is delivered in the next one, frame 3,
    // and not from inside answerAlert.
    EXPECT_EQ(heard, (std::vector<std::string>{"timer", "choice 3 at frame 3"}));
    EXPECT_FALSE(rt().pendingAlert());
}

TEST_F(RuntimeServicesTest, OpenedAddressesAreRecorded) {
    rt().openUrl("https://store.invalid/privacy");
    EXPECT_EQ(rt().openedUrls(), std::vector<std::string>{"https://store.invalid/privacy"});
}

TEST_F(RuntimeServicesTest, StepMsAdvancesAtLeastThatMuchGameTime) {
    driver->stepMs(100);
    // A frame lasts about 16.7 ms, so 100 ms takes six. The extra millisecond after that still
    // costs a whole frame, which makes seven.
    EXPECT_EQ(rt().frameNumber(), 6u);
    driver->stepMs(1);
    EXPECT_EQ(rt().frameNumber(), 7u);
    EXPECT_DOUBLE_EQ(rt().now(), 7 * engine::Runtime::frameMs);
}

TEST(RuntimeClock, WallClockFollowsGameTimeInWholeSeconds) {
    // The folder is declared before the runtime and so is destroyed after it.
    ScratchFolder folder;
    engine::RuntimeConfig config;
    config.resourceDir = folder.path();
    config.documentsDir = folder.path();
    config.wallClockStart = 1'700'000'000;
    engine::Runtime game(std::move(config));
    engine::HeadlessDriver driver(game);
    EXPECT_EQ(game.wallClockSeconds(), 1'700'000'000);
    // After 59 frames about 983 ms have passed, and the clock rounds down to the second it started
    // in. The sixtieth frame completes the second.
    driver.stepFrames(59);
    EXPECT_EQ(game.wallClockSeconds(), 1'700'000'000);
    driver.stepFrames(1);
    EXPECT_EQ(game.wallClockSeconds(), 1'700'000'001);
}

TEST(RandomSource, SameSeedSameDrawsWithinClosedRanges) {
    engine::Random first(42), second(42);
    std::set<int> seen;
    // Both generators must make the same calls in the same order, because each draw moves the
    // sequence on. With 300 draws from three values, a value missing from the set means the range
    // leaves out one of its ends.
    for (int i = 0; i < 300; ++i) {
        int value = first.range(1, 3);
        ASSERT_EQ(value, second.range(1, 3));
        seen.insert(value);
        double unit = first.unit();
        ASSERT_EQ(unit, second.unit());
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(first.range(5, 5), 5);
    EXPECT_EQ(first.range(5, 2), 5);
    // Seeding again has to forget the draws made so far and start the sequence over.
    first.seed(42);
    engine::Random fresh(42);
    EXPECT_EQ(first.range(0, 1000), fresh.range(0, 1000));
}

TEST(RandomSource, AnEmptyRangeIsLoggedOnceAndGivesItsLowEnd) {
    engine::Log log;
    std::vector<std::string> lines;
    log.setSink([&](const std::string& line) { lines.push_back(line); });
    engine::Random random(42, &log);
    EXPECT_EQ(random.range(5, 2), 5);
    EXPECT_EQ(random.range(5, 2), 5);
    EXPECT_EQ(random.range(4, 4), 4);
    EXPECT_EQ(random.range(1, 0), 1);
    // The repeated 5 to 2 adds no second line, while another empty range gets its own. The range 4
    // to 4 holds one value, so it is not empty and is not logged.
    EXPECT_EQ(lines, (std::vector<std::string>{"random: drawn from the empty range 5 to 2; took 5",
                                               "random: drawn from the empty range 1 to 0; took 1"}));
}

}  // namespace
}  // namespace engine_tests
