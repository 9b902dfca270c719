/*
 * Checks how a recorded walk is turned into one position a frame, with its timing, smoothing,
 * repeats and character movements. A Walker starts a walk on a plain rectangle through
 * animateCharacter, and the tests then step frames and read the rectangle's position or rotation.
 * A pass shows its points one a frame and spends one further frame ending, which is why the
 * expected frame counts are one above the point counts. The number of frame listeners, taken
 * before the walk, shows afterwards whether it cleaned up.
 */
#include "level/path_player.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/scenario.h"

namespace {

using testing_support::Scenario;

// The first point is at step, not at 0, so even the first frame moves an object that stands at 0:
// line(3, 2) gives x = 2, 4, 6.
std::vector<engine::Point> line(int count, double step = 1) {
    std::vector<engine::Point> points;
    for (int i = 1; i <= count; ++i) points.push_back({i * step, 0});
    return points;
}

// With time 0 the recorded points are shown as they are, one a frame; a time above 0 has them
// resampled to fit it.
content::WalkRecord walkOf(std::vector<engine::Point> points, double time = 0, std::optional<int> repeats = std::nullopt) {
    content::WalkRecord walk;
    walk.origpath = std::move(points);
    walk.time = time;
    walk.repeats = repeats;
    return walk;
}

// The title is in and idles, so the only frame listeners that come and go are the walk's.
std::size_t settledListeners(Scenario& scenario) {
    scenario.stepMs(4000);
    return scenario.rt().frameListenerCount();
}

// The members are initialised in the order they are declared: the object needs the scenario, and
// the listeners are counted before any walk exists. The callback keeps this, so a Walker must stay
// where it is while a walk runs.
struct Walker {
    Scenario scenario;
    engine::Ref<engine::DisplayObject> object = scenario.rt().newRect(scenario.rt().stage(), 0, 0, 10, 10);
    int calls = 0;
    std::size_t listenersBefore = settledListeners(scenario);

    void start(const content::WalkRecord& walk) {
        level::animateCharacter(scenario.game(), object, walk, [this](engine::Ref<engine::DisplayObject> done) {
            EXPECT_EQ(done.get(), object.get());
            ++calls;
        });
    }
    // Frames stepped until the callback has run, or limit.
    int framesUntilDone(int limit = 1000) {
        // Counts from this call, not from the start of the walk, and steps before it looks. If
        // calls is already above 0 it returns 1, so reset calls before timing another walk.
        for (int frame = 1; frame <= limit; ++frame) {
            scenario.stepFrames(1);
            if (calls > 0) return frame;
        }
        return -1;
    }
};

// One second is 60 frames, and 120 points shrink to 61. Frames 1 to 61 each show a new point and
// frame 62 runs the callback.
TEST(PathPlayer, OneSecondOver120PointsTakes61FramesThenCallsBackOnce) {
    Walker walker;
    walker.start(walkOf(line(120), 1));
    std::vector<double> shown;
    for (int frame = 1; frame <= 61; ++frame) {
        walker.scenario.stepFrames(1);
        shown.push_back(walker.object->x);
    }
    EXPECT_EQ(walker.calls, 0);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]) << "frame " << i + 1;
    walker.scenario.stepFrames(1);
    EXPECT_EQ(walker.calls, 1);
    EXPECT_EQ(walker.object->x, shown.back());  // it stays at the last point shown
    walker.scenario.stepFrames(30);
    EXPECT_EQ(walker.calls, 1);
    EXPECT_EQ(walker.scenario.rt().frameListenerCount(), walker.listenersBefore);
    EXPECT_FALSE(level::isWalking(walker.scenario.game(), *walker.object));
}

TEST(PathPlayer, ResamplingKeepsTheCountsOfBothBranches) {
    EXPECT_EQ(level::resamplePath(line(120), 1).size(), 61u);  // shrinking: about one point a frame, plus one
    EXPECT_EQ(level::resamplePath(line(58), 1).size(), 58u);   // stretching stops before the last recorded point
    EXPECT_EQ(level::resamplePath(line(60), 1).size(), 60u);
    Walker walker;
    walker.start(walkOf(line(58), 1));
    // 58 points shown and one frame to end make 59.
    EXPECT_EQ(walker.framesUntilDone(), 59);
}

// A walk recorded with fewer points than it has frames, as a short recorded stroll played over a second:
// the character goes on forward every frame at an even pace, without a jump, and nearly all the way.
TEST(PathPlayer, AShortRecordingPlayedSlowlyStillWalksEvenly) {
    Walker walker;
    const auto recorded = line(40, 3);
    walker.start(walkOf(recorded, 1));
    std::vector<double> shown;
    // The bound of 200 frames ends the loop if the callback never comes.
    while (walker.calls == 0 && shown.size() < 200) {
        walker.scenario.stepFrames(1);
        shown.push_back(walker.object->x);
    }
    ASSERT_EQ(walker.calls, 1);
    EXPECT_NEAR(static_cast<double>(shown.size()), 60, 2) << "frames to walk one second";
    const double way = recorded.back().x - recorded.front().x;
    // The points run from 3 to 120, so the way is 117 and the pace 1.95 units a frame. The jump
    // limit of 1.5 times that is 2.925, just under the recorded spacing of 3, so skipping a whole
    // recorded step in one frame fails.
    const double pace = way / 60;
    // The last entry is left out: it was taken on the ending frame, when the object stands still
    // and the step is 0.
    for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
        double step = shown[i] - shown[i - 1];
        EXPECT_GT(step, 0) << "frame " << i << ": the walk stalls or steps back";
        EXPECT_LT(step, 1.5 * pace) << "frame " << i << ": a jump";
    }
    EXPECT_GT(shown.back() - recorded.front().x, 0.9 * way) << "most of the way is walked";
    EXPECT_LE(shown.back(), recorded.back().x) << "never past the last recorded point";
}

TEST(PathPlayer, SmoothingIsAMovingAverageKeepingTheFirstPoint) {
    // Each result lies halfway between the result before it and the next recorded point: x goes
    // from 0 towards 10 and gives 5, then from 5 towards 10 and gives 7.5. A plain mean of the
    // three points would give 6.67.
    auto out = level::smoothPath({{0, 0}, {10, 20}, {10, 20}}, 3);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_DOUBLE_EQ(out[0].x, 0);
    EXPECT_DOUBLE_EQ(out[1].x, 5);
    EXPECT_DOUBLE_EQ(out[1].y, 10);
    EXPECT_DOUBLE_EQ(out[2].x, 7.5);
}

TEST(PathPlayer, RepeatsPlayThePathThatManyTimes) {
    struct Case {
        std::optional<int> repeats;
        int passes;
    };
    // No value, 0 and 1 all mean a single pass; from 2 on the number is the count of passes.
    for (auto [repeats, passes] : {Case{std::nullopt, 1}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        Walker walker;
        walker.start(walkOf(line(5), 0, repeats));
        // Each pass shows its five points and spends one frame ending.
        EXPECT_EQ(walker.framesUntilDone(), passes * 6) << "repeats " << repeats.value_or(-99);
        walker.scenario.stepFrames(20);
        EXPECT_EQ(walker.calls, 1);
    }
}

TEST(PathPlayer, ForeverWalkNeverCallsBackAndEndsWithItsObject) {
    Walker walker;
    // Repeats of -1 never run out. 200 frames hold 33 whole passes of 6 frames, and the -1
    // expected below is framesUntilDone reaching its limit.
    walker.start(walkOf(line(5), 0, -1));
    EXPECT_EQ(walker.framesUntilDone(200), -1);
    EXPECT_TRUE(level::isWalking(walker.scenario.game(), *walker.object));
    // Removing the object is what ends such a walk: its playback and its listener go within two
    // frames, without a callback.
    walker.object->removeSelf();
    walker.scenario.stepFrames(2);
    EXPECT_EQ(walker.calls, 0);
    EXPECT_TRUE(walker.scenario.game().walks.playbacks.empty());
    EXPECT_EQ(walker.scenario.rt().frameListenerCount(), walker.listenersBefore);
}

TEST(PathPlayer, HopBobsFourUnitsEitherSideOfThePath) {
    Walker walker;
    // All 64 points are the same, so smoothing leaves them alone and any change in y comes from
    // the hop.
    content::WalkRecord hop = walkOf(std::vector<engine::Point>(64, {200, 326}), 1, 0);
    hop.smoothing = 3;
    hop.charAnim = content::CharAnim{.animType = "hop", .height = 4, .frequency = 40};
    walker.start(hop);
    double lowest = 326, highest = 326;
    int crossings = 0;
    double previous = 0;
    for (int frame = 1; frame <= 61; ++frame) {
        walker.scenario.stepFrames(1);
        double offset = walker.object->y - 326;
        // The angle is in radians and grows by 40 / 60 a frame: frame 2 gives 4 * sin(1.333),
        // about 3.89.
        EXPECT_NEAR(offset, 4 * std::sin(frame * 40.0 / 60), 1e-9);
        lowest = std::max(lowest, walker.object->y);
        highest = std::min(highest, walker.object->y);
        // Frame 1 has no earlier offset to compare with; the starting 0 would count as a crossing.
        if (frame > 1 && (offset > 0) != (previous > 0)) ++crossings;
        previous = offset;
    }
    EXPECT_GT(lowest, 329.9);  // positive offsets move down the screen
    EXPECT_LT(highest, 322.1);
    EXPECT_EQ(crossings, 12);  // a full bob about every 9.4 frames: 61 / 4.7 half-bobs
    EXPECT_EQ(walker.framesUntilDone(), 1);
}

TEST(PathPlayer, WobbleSetsTheRotationFromTheFrame) {
    Walker walker;
    content::WalkRecord walk = walkOf(line(10));
    walk.charAnim = content::CharAnim{.animType = "wobble", .frequency = 30, .degrees = 12};
    walker.start(walk);
    for (int frame = 1; frame <= 10; ++frame) {
        walker.scenario.stepFrames(1);
        // Worked out from the frame number, not added up: frame 3 gives 12 * sin(1.5), about 11.97
        // degrees.
        EXPECT_NEAR(walker.object->rotation, 12 * std::sin(frame * 30.0 / 60), 1e-9) << "frame " << frame;
    }
}

TEST(PathPlayer, FollowTurnsTowardsTheDirectionTheShortWayRound) {
    Walker walker;
    content::WalkRecord walk = walkOf({{0, 0}, {0, 10}, {0, 20}, {10, 20}});
    // Smoothing 3 covers half of the remaining turn each frame: from 0 towards 90 gives 45, then
    // 67.5.
    walk.charAnim = content::CharAnim{.animType = "follow", .smoothing = 3};
    walker.start(walk);
    walker.scenario.stepFrames(1);  // heading down the screen (90 degrees), halfway there
    EXPECT_NEAR(walker.object->rotation, 45, 1e-9);
    walker.scenario.stepFrames(1);
    EXPECT_NEAR(walker.object->rotation, 67.5, 1e-9);

    Walker turning;
    content::WalkRecord across = walkOf({{0, 0}, {100, std::tan(10 * 3.14159265358979 / 180) * 100}});
    across.charAnim = content::CharAnim{.animType = "follow", .smoothing = 3};
    turning.object->rotation = 350;
    turning.start(across);
    turning.scenario.stepFrames(1);  // from 350 towards 10 degrees: through 0, not back round through 180
    // Half of the 20 degrees from 350 to 10 ends at 360, which the remainder reads as 0.
    EXPECT_NEAR(std::fmod(turning.object->rotation + 360, 360), 0, 1e-6);
}

TEST(PathPlayer, SnaptoStretchesThePathOntoItsEnds) {
    Walker walker;
    content::WalkRecord walk = walkOf({{0, 0}, {5, 10}, {10, 20}});
    // Each axis is scaled by itself: x from 0..10 onto 100..120 and y from 0..20 onto 100..140, so
    // the middle point (5, 10) lands on (110, 120).
    walk.snapto = 1;
    walk.start = engine::Point{100, 100};
    walk.finish = engine::Point{120, 140};
    walker.start(walk);
    std::vector<engine::Point> expected{{100, 100}, {110, 120}, {120, 140}};
    for (const auto& point : expected) {
        walker.scenario.stepFrames(1);
        EXPECT_DOUBLE_EQ(walker.object->x, point.x);
        EXPECT_DOUBLE_EQ(walker.object->y, point.y);
    }
}

TEST(PathPlayer, SeveralWalksRunAtOnceAndAWalkCanBeReplayed) {
    Walker walker;
    auto other = walker.scenario.rt().newRect(walker.scenario.rt().stage(), 0, 0, 10, 10);
    int otherCalls = 0;
    walker.start(walkOf(line(3)));
    level::animateCharacter(walker.scenario.game(), other, walkOf(line(6, 2)),
                            [&](engine::Ref<engine::DisplayObject>) { ++otherCalls; });
    walker.scenario.stepFrames(2);
    EXPECT_EQ(walker.object->x, 2);
    EXPECT_EQ(other->x, 4);
    // Three points and an ending frame make 4, of which 2 are gone. The other walk needs 7, so it
    // is still running here and ends 3 frames later.
    EXPECT_EQ(walker.framesUntilDone(), 2);
    EXPECT_EQ(otherCalls, 0);
    walker.scenario.stepFrames(3);
    EXPECT_EQ(otherCalls, 1);

    // The same record plays again from its first point; its recorded points are untouched.
    content::WalkRecord walk = walkOf(line(3), 0.1);
    // The first walk left calls at 1, which would end framesUntilDone after one frame and spoil
    // the count below.
    walker.calls = 0;
    walker.start(walk);
    // A second start on the same object does not cancel the first: both walks run to their end and
    // both call back.
    walker.start(walk);
    EXPECT_EQ(walk.origpath.size(), 3u);
    walker.framesUntilDone();
    walker.scenario.stepFrames(1);
    EXPECT_EQ(walker.calls, 2);
}

}  // namespace
