/*
 * Pins down the order of work within one frame and the frame in which timers, tweens and listeners
 * first act. Frames last 1000/60 ms, about 16.67 ms, and advance only when the driver steps them,
 * so each expected time converts to an exact frame number. Callbacks append to a shared list,
 * prefixed with the current frame number, and the tests compare that list whole, which catches
 * extra calls as well as missing or misplaced ones.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine_tests {
namespace {

using engine::TouchPhase;
using engine::TweenSpec;

class FrameOrderTest : public EngineTest {
protected:
    std::vector<std::string> order;
    // The frame is read when the callback runs, not when it is registered, so an entry such as "2
    // input" records when it happened.
    void note(const std::string& what) { order.push_back(std::to_string(rt().frameNumber()) + " " + what); }
};

TEST_F(FrameOrderTest, OneFrameRunsInputThenTimersInDueOrderThenTweensThenCompletionsThenListeners) {
    auto first = rt().newRect(stage(), 0, 0, 10, 10);
    auto second = rt().newRect(stage(), 0, 0, 10, 10);
    // Adding 0.5 before the cut rounds to the nearest whole number, so 49.999 from the
    // interpolation still reads as 50.
    auto secondX = [&] { return std::to_string(static_cast<int>(second->x + 0.5)); };

    rt().events().addScreenTouchListener([&](const engine::TouchEvent&) {
        note("input");
        return true;
    });
    // Created in the opposite order to their due times: they must still fire by due time.
    rt().after(30, [&] { note("timer 30"); });
    // Both timers fall due between frame 1 (16.7 ms) and frame 2 (33.3 ms), so only their order
    // within frame 2 is in question.
    rt().after(20, [&] { note("timer 20 sees x=" + secondX()); });
    rt().tweenTo(first, TweenSpec{{.x = 100}, 20, 0, engine::Easing::linear, [&] { note("done sees x=" + secondX()); }});
    // Moves 3 units per ms, which gives 50 at frame 1 and 100 at frame 2. The value a callback
    // sees thus tells whether tweens have already moved in that frame. This tween is started after
    // the one with the completion, so seeing 100 there proves that completions wait until every
    // tween has moved.
    rt().tweenTo(second, TweenSpec{{.x = 120}, 40});
    rt().addFrameListener([&] { note("listener sees x=" + secondX()); });

    driver->stepFrames(1);
    // The touch waits for the next step and is delivered at the start of frame 2.
    driver->touch(TouchPhase::began, 5, 5);
    driver->stepFrames(1);

    // Frame 2 is at 33.3 ms: the 40 ms tween is at 100 once tweens have run, at 50 before.
    EXPECT_EQ(order, (std::vector<std::string>{"1 listener sees x=50", "2 input", "2 timer 20 sees x=50", "2 timer 30",
                                               "2 done sees x=100", "2 listener sees x=100"}));
}

struct FiringCase {
    double ms;
    std::uint64_t frame;  // frames after the one it was started in
};

// Found by the test framework through the argument's type; a failing case is then named as "17 ms"
// instead of a dump of bytes.
void PrintTo(const FiringCase& c, std::ostream* out) { *out << c.ms << " ms"; }

class FiringFrameTest : public EngineTest, public ::testing::WithParamInterface<FiringCase> {};

TEST_P(FiringFrameTest, TimersAndTweensFireOnTheFirstFrameAtOrAfterStartPlusDuration) {
    // The second round starts at frame 77, after 70 frames of the first round and 7 idle ones, so
    // rounding errors in a start time other than zero get their chance to show.
    for (int idleFrames : {0, 7}) {
        driver->stepFrames(idleFrames);
        std::uint64_t startFrame = rt().frameNumber();
        std::vector<std::uint64_t> timerFrames, tweenFrames;
        auto box = rt().newRect(stage(), 0, 0, 10, 10);
        rt().after(GetParam().ms, [&] { timerFrames.push_back(rt().frameNumber()); });
        rt().tweenTo(box, TweenSpec{{.x = 10}, GetParam().ms, 0, engine::Easing::linear,
                                    [&] { tweenFrames.push_back(rt().frameNumber()); }});
        // Ten frames more than the longest case needs, so a late or repeated firing would be
        // recorded too. It also ensures that the callbacks are done before the vectors they refer
        // to go away.
        driver->stepFrames(70);
        std::vector<std::uint64_t> expected{startFrame + GetParam().frame};
        EXPECT_EQ(timerFrames, expected) << GetParam().ms << " ms from frame " << startFrame;
        EXPECT_EQ(tweenFrames, expected) << GetParam().ms << " ms from frame " << startFrame;
        EXPECT_DOUBLE_EQ(box->x, 10);
    }
}

// A duration of 0 still waits for the next frame. 17 ms just misses frame 1 and fires at frame 2,
// while 50, 100 and 1000 ms end exactly on a frame and must not slip to the following one through
// rounding.
INSTANTIATE_TEST_SUITE_P(Durations, FiringFrameTest,
                         ::testing::Values(FiringCase{0, 1}, FiringCase{16, 1}, FiringCase{1000.0 / 60, 1},
                                           FiringCase{17, 2}, FiringCase{50, 3}, FiringCase{100, 6},
                                           FiringCase{1000, 60}));

TEST_F(FrameOrderTest, TweenDelayPostponesTheStartAndReadsStartValuesWhenItBegins) {
    auto box = rt().newRect(stage(), 0, 0, 10, 10);
    // The duration is 100 ms and the delay 50 ms, so the tween runs from 50 ms to 150 ms.
    rt().tweenTo(box, TweenSpec{{.x = 100}, 100, 50});
    driver->stepFrames(2);  // 33 ms: still waiting
    EXPECT_DOUBLE_EQ(box->x, 0);
    box->x = 40;  // moved before the tween begins: it starts from here
    driver->stepFrames(4);  // 100 ms: half way through
    // At 100 ms half the duration has passed: 40 + (100 - 40) / 2 = 70. Had the start value been
    // read when the tween was created, this would be 50.
    EXPECT_NEAR(box->x, 70, 1e-9);
    driver->stepFrames(3);  // 150 ms: done
    EXPECT_DOUBLE_EQ(box->x, 100);
}

TEST_F(FrameOrderTest, WhatIsStartedDuringAFrameTakesPartFromTheNextFrame) {
    auto box = rt().newRect(stage(), 0, 0, 10, 10);
    // From input: a 0 ms timer and a 0 ms tween.
    rt().events().addScreenTouchListener([&](const engine::TouchEvent&) {
        note("input");
        rt().after(0, [&] { note("timer from input"); });
        rt().tweenTo(box, TweenSpec{{.x = 5}, 0, 0, engine::Easing::linear, [&] { note("tween from input"); }});
        return true;
    });
    // From a timer: a frame listener, a 0 ms tween, and a 100 ms timer.
    rt().after(100, [&] {
        note("timer");
        // Listeners run after timers in a frame, yet this one, added at frame 6, is first heard at
        // frame 7.
        rt().addFrameListener([&] { note("listener from timer"); });
        rt().tweenTo(box, TweenSpec{{.x = 9}, 0, 0, engine::Easing::linear, [&] { note("tween from timer"); }});
        // Counted from frame 6, where it is started, 100 ms are six frames, hence frame 12.
        rt().after(100, [&] { note("timer from timer"); });
    });
    driver->touch(TouchPhase::began, 1, 1);
    driver->stepFrames(12);

    EXPECT_EQ(order, (std::vector<std::string>{"1 input", "2 timer from input", "2 tween from input", "6 timer",
                                               "7 tween from timer", "7 listener from timer", "8 listener from timer",
                                               "9 listener from timer", "10 listener from timer",
                                               "11 listener from timer", "12 timer from timer",
                                               "12 listener from timer"}));
}

TEST_F(FrameOrderTest, FrameListenersAddedOrRemovedDuringATick) {
    // The callbacks capture these by reference, because a handle gets its value only after the
    // call that registers its callback has returned.
    engine::FrameListenerHandle a, b, c, d, e;
    a = rt().addFrameListener([&] {
        note("a");
        if (rt().frameNumber() != 2) return;
        rt().removeFrameListener(a);  // itself
        rt().removeFrameListener(c);  // one that has not run yet this frame
        d = rt().addFrameListener([&] { note("d"); });
        e = rt().addFrameListener([&] { note("e"); });
        rt().removeFrameListener(e);  // added and removed in the same tick: never runs
    });
    b = rt().addFrameListener([&] {
        note("b");
        if (rt().frameNumber() == 3) rt().removeFrameListener(b);
    });
    c = rt().addFrameListener([&] { note("c"); });

    driver->stepFrames(4);

    // At frame 2 the callback a runs to its end although it has removed itself, c is skipped at
    // once, and d waits for frame 3. At frame 3 b removes itself, which leaves d alone in frame 4.
    EXPECT_EQ(order, (std::vector<std::string>{"1 a", "1 b", "1 c", "2 a", "2 b", "3 b", "3 d", "4 d"}));
    EXPECT_EQ(rt().frameListenerCount(), 1u);
    rt().removeFrameListener(d);
    EXPECT_EQ(rt().frameListenerCount(), 0u);
}

}  // namespace
}  // namespace engine_tests
