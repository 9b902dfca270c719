/*
 * Checks what happens to everything attached to a display object once that object is removed:
 * references, tweens, timers, touch focus and listeners. Removal reaches all objects nested in a
 * group, and from then on their callbacks stay silent, even when the removal happens in the middle
 * of a frame or of a touch delivery. A dead reference throws when used with the arrow, while get()
 * still reaches the object, so the tests use get() for whatever they inspect after a removal.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine_tests {
namespace {

using engine::TouchPhase;
using engine::TweenSpec;

class RemovalSafetyTest : public EngineTest {
protected:
    std::vector<std::string> heard;
    // Builds a listener that records a name. Its return value decides whether the touch stops
    // there (true) or goes on to the next listener (false).
    engine::TouchListener recorder(const std::string& who, bool consume = true) {
        return [this, who, consume](const engine::TouchEvent&) {
            heard.push_back(who);
            return consume;
        };
    }
};

TEST_F(RemovalSafetyTest, RemovingAGroupRetiresEveryRefIntoIt) {
    auto layer = rt().newGroup(stage());
    auto inner = rt().newGroup(*layer);
    auto card = rt().newRect(*inner, 0, 0, 10, 10);
    ASSERT_TRUE(card.alive());
    layer->removeSelf();
    EXPECT_FALSE(layer.alive());
    EXPECT_FALSE(inner.alive());
    EXPECT_FALSE(card.alive());
    EXPECT_EQ(card.get()->parent(), nullptr);
    EXPECT_EQ(stage().numChildren(), 0u);
    EXPECT_THROW(layer->removeSelf(), std::logic_error);  // reaching through a dead ref is never silent
    layer.get()->removeSelf();                            // and a second removal is harmless
    // The insert is ignored without an exception: the child count stays at 0.
    stage().insert(card);  // a removed object stays out of the scene
    EXPECT_EQ(stage().numChildren(), 0u);
}

TEST_F(RemovalSafetyTest, TweenOnARemovedObjectStopsWithoutItsCompletion) {
    auto card = rt().newRect(stage(), 0, 0, 10, 10);
    bool completed = false;
    rt().tweenTo(card, TweenSpec{{.x = 100}, 100, 0, engine::Easing::linear, [&] { completed = true; }});
    // Three frames are 50 ms, so the tween is half way when its object goes.
    driver->stepFrames(3);
    card->removeSelf();
    double whereItStopped = card.get()->x;
    driver->stepFrames(10);
    EXPECT_FALSE(completed);
    EXPECT_DOUBLE_EQ(card.get()->x, whereItStopped);
    // The tween is dropped from the list, not merely paused.
    EXPECT_EQ(rt().tweens().count(), 0u);
}

TEST_F(RemovalSafetyTest, CompletionThatRemovesAnotherObjectSilencesThatObjectsCompletion) {
    auto first = rt().newRect(stage(), 0, 0, 10, 10);
    auto second = rt().newRect(stage(), 0, 0, 10, 10);
    // Both tweens end in frame 3, so the second completion is already due when the first one
    // removes its object. Whether an object is still alive therefore has to be checked right
    // before each completion, not once for the whole frame.
    rt().tweenTo(first, TweenSpec{{.x = 5}, 50, 0, engine::Easing::linear, [&] {
                                      heard.push_back("first");
                                      second->removeSelf();
                                  }});
    rt().tweenTo(second, TweenSpec{{.x = 5}, 50, 0, engine::Easing::linear, [&] { heard.push_back("second"); }});
    driver->stepFrames(5);
    EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

TEST_F(RemovalSafetyTest, TimerBoundToAnObjectDoesNothingOnceItIsRemoved) {
    auto layer = rt().newGroup(stage());
    auto card = rt().newRect(*layer, 0, 0, 10, 10);
    auto kept = rt().newRect(stage(), 0, 0, 10, 10);
    rt().afterFor(card, 100, [&] { heard.push_back("card"); });
    // The final 0 makes the timer repeat without a set end. In two frames (33.3 ms) it fires
    // twice, once per frame, although three periods of 10 ms would fit.
    rt().afterFor(card, 10, [&] { heard.push_back("card repeating"); }, 0);
    rt().afterFor(kept, 100, [&] { heard.push_back("kept"); });
    driver->stepFrames(2);
    layer->removeSelf();  // the card goes with its group
    driver->stepFrames(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"card repeating", "card repeating", "kept"}));
    // The one-shot timer for kept has fired and the card's timers went with the card, so none
    // remains.
    EXPECT_EQ(rt().timers().count(), 0u);
}

TEST_F(RemovalSafetyTest, FocusedTouchOnARemovedObjectEndsQuietly) {
    auto card = rt().newRect(stage(), 100, 100, 50, 50);
    card->setTouchListener([&](const engine::TouchEvent& event) {
        heard.push_back("card");
        // Focus ties the later events of this touch to the card, wherever they happen.
        if (event.phase == TouchPhase::began) rt().events().setFocus(event.id, card);
        return true;
    });
    rt().events().addScreenTouchListener([&](const engine::TouchEvent&) {
        heard.push_back("screen");
        return true;
    });
    // Due at 20 ms, so it fires in frame 2, one frame after the press has been delivered and the
    // focus set.
    rt().afterFor(card, 20, [&] { card->removeSelf(); });

    driver->touch(TouchPhase::began, 100, 100);
    driver->stepFrames(2);  // the timer removes the card at frame 2, after the press
    driver->touch(TouchPhase::moved, 300, 300);
    driver->touch(TouchPhase::ended, 300, 300);
    driver->stepFrames(1);
    // The move and the release are dropped. They do not fall through to the screen listener, which
    // would otherwise get the end of a touch whose start it had not seen.
    EXPECT_EQ(heard, std::vector<std::string>{"card"});

    // The next touch starts afresh.
    driver->tap(100, 100);
    // A tap is a press and a release, and with the card gone both reach the screen listener.
    EXPECT_EQ(heard, (std::vector<std::string>{"card", "screen", "screen"}));
}

TEST_F(RemovalSafetyTest, ObjectsRemovedWhileATouchIsDeliveredHearNothing) {
    auto below = rt().newRect(stage(), 100, 100, 50, 50);
    // Created later at the same place, so it lies on top and hears the touch first.
    auto above = rt().newRect(stage(), 100, 100, 50, 50);
    below->setTouchListener(recorder("below"));
    above->setTouchListener([&](const engine::TouchEvent&) {
        heard.push_back("above");
        // The object below would be next in line for this very touch. It is gone by the time its
        // turn comes, so the touch passes straight on to the screen listener.
        below->removeSelf();
        above->removeSelf();  // itself, from inside its own listener
        return false;
    });
    rt().events().addScreenTouchListener([&](const engine::TouchEvent&) {
        heard.push_back("screen");
        return true;
    });
    driver->touch(TouchPhase::began, 100, 100);
    driver->stepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"above", "screen"}));
    EXPECT_FALSE(above.alive());
    // Removal also clears the object's listener, and with it whatever the listener had captured.
    EXPECT_FALSE(above.get()->touchListener());
}

TEST_F(RemovalSafetyTest, ListenersBoundToAnObjectStopOnceItIsRemoved) {
    auto card = rt().newRect(stage(), 100, 100, 10, 10);
    rt().addFrameListenerFor(card, [this] { heard.push_back("tick"); });
    // The trailing object argument binds a listener to that object's lifetime.
    rt().events().addKeyListener([this](const engine::KeyEvent&) { heard.push_back("key"); return false; }, card);
    rt().events().addListener("cheer", [this](const engine::NamedEvent&) { heard.push_back("cheer"); }, card);
    rt().events().addScreenTouchListener([this](const engine::TouchEvent&) { heard.push_back("screen"); return false; }, card);
    driver->stepFrames(1);
    driver->pressKey("a");
    rt().post({"cheer"});
    driver->tap(400, 300);
    // Frame ticks are not counted exactly, since the driver's helpers may step frames of their
    // own.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "key"), 2);  // down and up
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "cheer"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "screen"), 2);

    card->removeSelf();
    heard.clear();
    // Taken after the removal but before the next step, and the count is one lower at the end. The
    // dead listener's entry thus stays until a later frame clears it out, so the count right after
    // a removal may still include it.
    std::size_t listenersBefore = rt().frameListenerCount();
    driver->stepFrames(2);
    driver->pressKey("a");
    rt().post({"cheer"});
    driver->tap(400, 300);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(rt().frameListenerCount(), listenersBefore - 1);
}

TEST_F(RemovalSafetyTest, RefsOutliveTheirGame) {
    // Declared outside the block so that it lives longer than the runtime that made the object.
    engine::Ref<engine::Rect> survivor;
    {
        engine::RuntimeConfig config;
        config.resourceDir = resources.path();
        config.documentsDir = documents.path();
        engine::Runtime game(std::move(config));
        survivor = game.newRect(game.stage(), 0, 0, 10, 10);
        game.tweenTo(survivor, TweenSpec{{.x = 100}, 100});
        // Repeats without end, so together with the 100 ms tween it is still pending after the
        // single step, when the game is destroyed.
        game.afterFor(survivor, 10, [&] { survivor->x = -1; }, 0);
        game.step();
    }
    EXPECT_FALSE(survivor.alive());
    // The reference keeps the object's memory valid after the game has gone, detached from any
    // parent.
    EXPECT_EQ(survivor.get()->parent(), nullptr);
}

}  // namespace
}  // namespace engine_tests
