/*
 * Checks the holders that tie a timer, tween, frame listener or key listener to a scope. A
 * registration made on the runtime goes through own(), and the holder that comes back ends it when
 * destroyed, reset or given another. The tests then step frames past the moment when the callback
 * would have run, and look at both the callbacks and the runtime's own counts.
 */
#include <utility>
#include <vector>

#include "engine/owned.h"
#include "engine_fixture.h"

namespace engine_tests {
namespace {

class OwnedTest : public EngineTest {};

TEST_F(OwnedTest, WhatAHolderDropsNeverRuns) {
    int fired = 0;
    auto box = rt().newRect(rt().stage(), 0, 0, 10, 10);
    {
        engine::OwnedTimer timer = rt().own(rt().after(50, [&] { ++fired; }));
        engine::OwnedTween tween = rt().own(rt().tweenTo(box, {.values = {.x = 100}, .time = 50, .onComplete = [&] { ++fired; }}));
        engine::OwnedFrameListener ticks = rt().own(rt().addFrameListener([&] { ++fired; }));
        engine::OwnedListener keys = rt().own(engine::AnyListenerHandle(rt().events().addKeyListener([&](const engine::KeyEvent&) {
            ++fired;
            return false;
        })));
        // Counts of one show that the four registrations really took place; without them the zeros
        // after the scope would prove nothing.
        EXPECT_EQ(rt().timers().count(), 1u);
        EXPECT_EQ(rt().tweens().count(), 1u);
        EXPECT_EQ(rt().frameListenerCount(), 1u);
        EXPECT_EQ(rt().events().listenerCount(), 1u);
    }
    // The key press and ten frames, well past 50 ms, would set off all four callbacks if the
    // closing brace had not ended them.
    driver->pressKey("buttonA");
    driver->stepFrames(10);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(box->x, 0) << "the tween stopped where it was";
    EXPECT_EQ(rt().timers().count(), 0u);
    EXPECT_EQ(rt().tweens().count(), 0u);
    EXPECT_EQ(rt().frameListenerCount(), 0u);
    EXPECT_EQ(rt().events().listenerCount(), 0u);
}

TEST_F(OwnedTest, AHandleMovesToOneHolderAndANewOneEndsTheOld) {
    std::vector<int> fired;
    engine::OwnedTimer first = rt().own(rt().after(50, [&] { fired.push_back(1); }));
    engine::OwnedTimer holder = std::move(first);
    EXPECT_FALSE(first);
    first.reset();  // the moved-from slot owns nothing, so its reset stops nothing
    driver->stepFrames(1);
    // One frame is shorter than the timer's 50 ms, so the timer must still be waiting under its
    // new holder.
    EXPECT_TRUE(rt().timers().isPending(*holder));

    // Assigning a new timer ends the one held before, which is why 1 is missing from the list
    // below.
    holder = rt().own(rt().after(50, [&] { fired.push_back(2); }));
    driver->stepFrames(10);
    EXPECT_EQ(fired, (std::vector<int>{2}));
    holder.reset();  // already over: nothing to end, nothing breaks
    EXPECT_FALSE(holder);
}

TEST_F(OwnedTest, AListenerCanDropItsOwnHandle) {
    int ticks = 0;
    engine::OwnedFrameListener listener;
    // The holder is declared before it is filled because the callback refers to it. The third tick
    // removes the listener while that listener is being called, and the seven frames left must not
    // reach it.
    listener = rt().own(rt().addFrameListener([&] {
        if (++ticks == 3) listener.reset();
    }));
    driver->stepFrames(10);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(rt().frameListenerCount(), 0u);
}

}  // namespace
}  // namespace engine_tests
