#include <vector>

#include "engine_fixture.h"

namespace engine_tests {
namespace {

class TimersTest : public EngineTest {
protected:
    std::vector<std::uint64_t> frames;
    void mark() { frames.push_back(rt().frameNumber()); }
};

TEST_F(TimersTest, RepeatingTimerFiresEveryIntervalForItsIterations) {
    auto timer = rt().after(100, [&] { mark(); }, 3);
    driver->stepFrames(30);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{6, 12, 18}));
    EXPECT_FALSE(rt().timers().isPending(timer));
    EXPECT_EQ(rt().timers().count(), 0u);
}

TEST_F(TimersTest, EndlessTimerRunsUntilItCancelsItself) {
    engine::TimerHandle timer;
    timer = rt().after(50, [&] {
        mark();
        if (frames.size() == 4) rt().cancel(timer);
    }, 0);
    driver->stepFrames(60);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{3, 6, 9, 12}));
    EXPECT_FALSE(rt().timers().isPending(timer));
}

TEST_F(TimersTest, CancelledTimersNeverFire) {
    auto early = rt().after(20, [&] { mark(); });
    EXPECT_TRUE(rt().timers().isPending(early));
    rt().cancel(early);
    EXPECT_FALSE(rt().timers().isPending(early));

    // Both due at frame 3; the first to fire cancels the other and a repeating one.
    engine::TimerHandle second, repeating;
    rt().after(40, [&] {
        mark();
        rt().cancel(second);
        rt().cancel(repeating);
    });
    second = rt().after(45, [&] { mark(); });
    repeating = rt().after(10, [&] { mark(); }, 0);

    driver->stepFrames(10);
    // The repeating timer fired at frames 1 and 2 and, due before the canceller, at frame 3 too.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3, 3}));
    EXPECT_EQ(rt().timers().count(), 0u);
}

TEST_F(TimersTest, CancellingAnUnknownOrFinishedTimerIsHarmless) {
    auto done = rt().after(0, [&] { mark(); });
    driver->stepFrames(2);
    rt().cancel(done);
    rt().cancel(engine::TimerHandle{});
    rt().cancel(engine::TimerHandle{9999});
    auto later = rt().after(0, [&] { mark(); });
    driver->stepFrames(1);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 3}));
    EXPECT_FALSE(rt().timers().isPending(later));
}

// A repeating callback is the same one on every call, not a fresh copy: what it keeps, it still has next
// time, even when the lists move because it adds timers and listeners of its own.
TEST_F(TimersTest, RepeatingCallbacksKeepTheirOwnState) {
    std::vector<int> timerCounts, listenerCounts;
    rt().after(1000.0 / 60, [&, count = 0]() mutable {
        timerCounts.push_back(++count);
        for (int i = 0; i < 20; ++i) rt().after(1000, [] {});
    }, 4);
    rt().addFrameListener([&, count = 0]() mutable {
        listenerCounts.push_back(++count);
        for (int i = 0; i < 20; ++i) rt().addFrameListener([] {});
    });
    driver->stepFrames(4);
    EXPECT_EQ(timerCounts, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(listenerCounts, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace engine_tests
