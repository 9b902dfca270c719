/*
 * Steps the runtime frame by frame and compares tweened properties with values worked out by hand.
 * It covers the easing curves, tweens to and from given values, cancelling by handle or by object,
 * and completion callbacks that cancel or start other tweens. Six frames make 100 ms, so a tween
 * of 100 ms is half done after three frames and one of 50 ms ends on the third. Properties move
 * and completions run only while the driver steps, apart from the jump that tweenFrom makes at
 * once.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine_tests {
namespace {

using engine::Easing;
using engine::TweenSpec;

struct EasingCase {
    std::string name;
    Easing easing;
    // These two samples are enough to tell the curves apart: inQuad gives 0.25 * 0.25 = 0.0625 and
    // then 0.25, where linear gives 0.25 and 0.5.
    double quarter, half;  // eased values at 0.25 and 0.5
};

void PrintTo(const EasingCase& c, std::ostream* out) { *out << c.name; }

class EasingTest : public EngineTest, public ::testing::WithParamInterface<EasingCase> {};

// A tween of four frames samples its curve at 0.25, 0.5, 0.75 and 1.
TEST_P(EasingTest, TweenFollowsTheNamedCurve) {
    const EasingCase& c = GetParam();
    ASSERT_EQ(engine::easingByName(c.name), c.easing);
    // The plain exponential formula gives 2^-10 at 0 instead of 0, so both ends are checked
    // exactly: a tween has to begin and finish on its own values.
    EXPECT_DOUBLE_EQ(engine::ease(c.easing, 0), 0);
    EXPECT_DOUBLE_EQ(engine::ease(c.easing, 1), 1);

    auto box = rt().newRect(stage(), 0, 0, 10, 10);
    rt().tweenTo(box, TweenSpec{{.x = 1000}, 4 * engine::Runtime::frameMs, 0, c.easing});
    // Starting a tween leaves the property alone until the first frame.
    EXPECT_DOUBLE_EQ(box->x, 0);
    driver->stepFrames(1);
    EXPECT_NEAR(box->x, 1000 * c.quarter, 1e-6);
    driver->stepFrames(1);
    EXPECT_NEAR(box->x, 1000 * c.half, 1e-6);
    driver->stepFrames(2);
    EXPECT_DOUBLE_EQ(box->x, 1000);
}

// The exponential values come from 2^(10(t - 1)): at 0.5 that is 2^-5 = 0.03125, and outExpo
// mirrors it as 1 - 0.03125 = 0.96875. The inOut curves squeeze the in curve into the first half,
// so inOutQuad at 0.25 is 0.25 / 2 = 0.125.
INSTANTIATE_TEST_SUITE_P(Curves, EasingTest,
                         ::testing::Values(EasingCase{"linear", Easing::linear, 0.25, 0.5},
                                           EasingCase{"inQuad", Easing::inQuad, 0.0625, 0.25},
                                           EasingCase{"outQuad", Easing::outQuad, 0.4375, 0.75},
                                           EasingCase{"inOutQuad", Easing::inOutQuad, 0.125, 0.5},
                                           EasingCase{"inExpo", Easing::inExpo, std::pow(2.0, -7.5), 0.03125},
                                           EasingCase{"outExpo", Easing::outExpo, 1 - std::pow(2.0, -2.5), 0.96875},
                                           EasingCase{"inOutExpo", Easing::inOutExpo, 0.015625, 0.5}));

TEST(EasingNames, UnknownNameHasNoCurve) { EXPECT_FALSE(engine::easingByName("outBounce")); }

class TweensTest : public EngineTest {};

TEST_F(TweensTest, AnimatesEveryPropertyItNamesAndLeavesTheOthers) {
    auto box = rt().newRect(stage(), 10, 20, 40, 30);
    box->rotation = 5;
    // Only the named properties are set; x and yScale are left out and must keep their values.
    // Each of the others starts from what the box has now, so half way y is (20 + 120) / 2 = 70
    // and the width (40 + 140) / 2 = 90.
    rt().tweenTo(box, TweenSpec{{.y = 120, .xScale = 3, .rotation = 95, .alpha = 0, .width = 140, .height = 10}, 100});
    driver->stepFrames(3);  // half way
    EXPECT_DOUBLE_EQ(box->x, 10);
    EXPECT_NEAR(box->y, 70, 1e-9);
    EXPECT_NEAR(box->xScale, 2, 1e-9);
    EXPECT_DOUBLE_EQ(box->yScale, 1);
    EXPECT_NEAR(box->rotation, 50, 1e-9);
    EXPECT_NEAR(box->alpha, 0.5, 1e-9);
    EXPECT_NEAR(box->width(), 90, 1e-9);
    EXPECT_NEAR(box->height(), 20, 1e-9);
    driver->stepFrames(3);
    EXPECT_DOUBLE_EQ(box->y, 120);
    EXPECT_DOUBLE_EQ(box->alpha, 0);
    EXPECT_DOUBLE_EQ(box->width(), 140);
}

TEST_F(TweensTest, FromJumpsToTheGivenValuesAndReturnsToTheOriginalOnes) {
    auto box = rt().newRect(stage(), 256, 100, 10, 10);
    bool done = false;
    // Here the given values are the start, and the ones the box had become the target. Half way x
    // is (900 + 256) / 2 = 578.
    rt().tweenFrom(box, TweenSpec{{.x = 900, .alpha = 0}, 100, 0, Easing::linear, [&] { done = true; }});
    EXPECT_DOUBLE_EQ(box->x, 900);
    EXPECT_DOUBLE_EQ(box->alpha, 0);
    driver->stepFrames(3);
    EXPECT_NEAR(box->x, 578, 1e-9);
    driver->stepFrames(3);
    EXPECT_DOUBLE_EQ(box->x, 256);
    EXPECT_DOUBLE_EQ(box->alpha, 1);
    EXPECT_DOUBLE_EQ(box->y, 100);
    EXPECT_TRUE(done);
}

TEST_F(TweensTest, CancelledTweenStopsWhereItIsWithoutItsCompletion) {
    auto box = rt().newRect(stage(), 0, 0, 10, 10);
    auto other = rt().newRect(stage(), 0, 0, 10, 10);
    int completions = 0;
    auto count = [&] { ++completions; };
    auto moving = rt().tweenTo(box, TweenSpec{{.x = 100}, 100, 0, Easing::linear, count});
    rt().tweenTo(other, TweenSpec{{.x = 100}, 100, 0, Easing::linear, count});
    rt().tweenTo(other, TweenSpec{{.alpha = 0}, 100, 0, Easing::linear, count});
    driver->stepFrames(3);
    EXPECT_TRUE(rt().tweens().isRunning(moving));
    // One tween is cancelled by its handle, the other two through the object they move.
    rt().cancel(moving);
    rt().cancelTweensOf(other);
    EXPECT_FALSE(rt().tweens().isRunning(moving));
    // Long enough for all three tweens to have finished had they still been running, so the values
    // at half way show that they stopped.
    driver->stepFrames(10);
    EXPECT_NEAR(box->x, 50, 1e-9);
    EXPECT_NEAR(other->x, 50, 1e-9);
    EXPECT_NEAR(other->alpha, 0.5, 1e-9);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(rt().tweens().count(), 0u);
}

TEST_F(TweensTest, CompletionCanCancelTweensThatFinishInTheSameFrame) {
    auto box = rt().newRect(stage(), 0, 0, 10, 10);
    std::vector<std::string> completed;
    // Declared first because the callback captures them by reference. The second handle is filled
    // in only after the first tween has started, which is early enough, since the callback runs
    // during stepFrames.
    engine::TweenHandle second, chained;
    rt().tweenTo(box, TweenSpec{{.x = 10}, 50, 0, Easing::linear, [&] {
                                    completed.push_back("first");
                                    rt().cancel(second);
                                    chained = rt().tweenTo(box, TweenSpec{{.y = 10}, 50, 0, Easing::linear,
                                                                          [&] { completed.push_back("chained"); }});
                                    // A tween started and cancelled within the same callback must
                                    // neither move y nor complete.
                                    rt().cancel(chained);
                                }});
    // Due on the third frame like the first tween, but started after it, so the first one's
    // completion gets to cancel it before its own is called.
    second = rt().tweenTo(box, TweenSpec{{.alpha = 0.5}, 50, 0, Easing::linear, [&] { completed.push_back("second"); }});
    driver->stepFrames(10);
    EXPECT_EQ(completed, std::vector<std::string>{"first"});
    EXPECT_DOUBLE_EQ(box->y, 0);
}

TEST_F(TweensTest, CompletionChainsTheNextTween) {
    auto box = rt().newRect(stage(), 0, 0, 10, 10);
    std::vector<std::uint64_t> frames;
    rt().tweenTo(box, TweenSpec{{.x = 900}, 100, 0, Easing::outExpo, [&] {
                                    frames.push_back(rt().frameNumber());
                                    rt().tweenTo(box, TweenSpec{{.x = 0}, 100, 0, Easing::inExpo,
                                                                [&] { frames.push_back(rt().frameNumber()); }});
                                }});
    driver->stepFrames(13);
    // The second tween starts in the callback of frame 6 and takes its first step in frame 7, so
    // its six frames end at 12.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{6, 12}));
    EXPECT_DOUBLE_EQ(box->x, 0);
}

}  // namespace
}  // namespace engine_tests
