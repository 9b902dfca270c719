/*
 * Checks how touches, keys and named events find their listeners. Touches and keys go in through
 * the driver and are looked at after a frame has run, while named events are posted and answered
 * at once. Listeners write into a shared list called heard, so one comparison shows who was
 * reached, in what order and where delivery stopped. A listener that returns true consumes the
 * event and ends its delivery.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace engine_tests {
namespace {

using engine::KeyEvent;
using engine::KeyPhase;
using engine::TouchEvent;
using engine::TouchPhase;

class TouchTest : public EngineTest {
protected:
    std::vector<std::string> heard;
    // The returned listener notes its name in the shared list and then answers with consume, so
    // the list also shows which listener stopped the event.
    engine::TouchListener recorder(const std::string& who, bool consume) {
        return [this, who, consume](const TouchEvent&) {
            heard.push_back(who);
            return consume;
        };
    }
    void addScreenRecorder(const std::string& who, bool consume) {
        rt().events().addScreenTouchListener(recorder(who, consume));
    }
    // Sends only the began phase, so each listener reached adds one entry; a driver tap adds two,
    // for press and release.
    void press(double x, double y) {
        driver->touch(TouchPhase::began, x, y);
        driver->stepFrames(1);
    }
    // Keeps the order of the hit test, which is topmost first and a child before its group.
    std::vector<std::string> hitNames(double x, double y) {
        std::vector<std::string> names;
        for (const auto& hit : rt().events().hitTest({x, y})) names.push_back(hit->name);
        return names;
    }
};

// The boxes are centred on their positions: bottom covers x 75 to 125 and top 85 to 135. That
// makes 105 a hit on both and 80 a hit on bottom alone.
TEST_F(TouchTest, GoesFromTheTopDownUntilConsumedThenToScreenListeners) {
    auto bottom = rt().newRect(stage(), 100, 100, 50, 50);
    auto top = rt().newRect(stage(), 110, 100, 50, 50);
    bottom->setTouchListener(recorder("bottom", false));
    top->setTouchListener(recorder("top", false));
    addScreenRecorder("screen 1", false);
    addScreenRecorder("screen 2", true);
    addScreenRecorder("screen 3", true);

    press(105, 100);  // both
    // Neither box consumes, so the touch goes on to the screen listeners in the order they were
    // added. The second one consumes it, and the third hears nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"top", "bottom", "screen 1", "screen 2"}));

    heard.clear();
    // Now bottom is in front and consumes, so neither top nor any screen listener is reached.
    bottom->toFront();
    bottom->setTouchListener(recorder("bottom", true));
    press(105, 100);
    EXPECT_EQ(heard, std::vector<std::string>{"bottom"});

    heard.clear();
    press(80, 100);  // only the bottom one reaches this far left
    EXPECT_EQ(heard, std::vector<std::string>{"bottom"});

    heard.clear();
    press(400, 300);  // nothing there
    EXPECT_EQ(heard, (std::vector<std::string>{"screen 1", "screen 2"}));
}

TEST_F(TouchTest, HitTestingFollowsGroupTransformsAndRotation) {
    auto group = rt().newGroup(stage());
    group->name = "group";
    group->x = 200;
    group->y = 100;
    group->xScale = group->yScale = 2;
    auto card = rt().newRect(*group, 0, 0, 10, 10);  // 20 x 20 on screen around (200, 100)
    card->name = "card";
    auto diamond = rt().newRect(stage(), 400, 200, 40, 40);
    diamond->name = "diamond";
    diamond->rotation = 45;  // a diamond reaching 28.3 units out along the axes

    // The card covers 190 to 210 across and 90 to 110 down, so 208, 108 is inside and 212 is just
    // past its edge.
    EXPECT_EQ(hitNames(208, 108), (std::vector<std::string>{"card", "group"}));
    EXPECT_TRUE(hitNames(212, 100).empty());
    // 427 is 27 from the diamond's centre and so within 28.3. The point 418, 182 is 18 away on
    // both axes, and the sum of 36 is beyond that reach.
    EXPECT_EQ(hitNames(427, 200), std::vector<std::string>{"diamond"});
    EXPECT_TRUE(hitNames(418, 182).empty());  // inside the unrotated square, outside the diamond

    // A group takes the touch after its child, and only where it has content.
    group->setTouchListener(recorder("group", true));
    card->setTouchListener(recorder("card", false));
    press(195, 95);
    // This point is right of the card, the group's only content, so neither of them is hit and the
    // list keeps just the two entries of the first press.
    press(240, 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"card", "group"}));
}

// Hits inside nested, turned, scaled and anchored groups are decided on the same numbers as the object's
// own content transform, edges included.
TEST_F(TouchTest, HitTestingInNestedGroupsAgreesWithTheContentTransform) {
    auto outer = rt().newGroup(stage());
    outer->x = 300.1;
    outer->y = 200.3;
    outer->rotation = 30;
    // Stretching x around a child group that is itself turned skews the card, so on screen it is
    // no longer a rectangle. The expected answer is therefore worked out in the card's own
    // coordinates, where it is still 60 by 35 around the origin.
    outer->xScale = 1.7;
    auto inner = rt().newGroup(*outer);
    inner->x = -20.7;
    inner->rotation = -75;
    inner->yScale = 0.6;
    inner->anchorChildren = true;
    auto card = rt().newRect(*inner, 13.3, 7.1, 60, 35);
    card->rotation = 12;
    card->name = "card";
    rt().newRect(*inner, 150, 0, 5, 5);  // gives the anchored group content beyond the card

    int inside = 0;
    // Steps of 2.5 are exact in floating point, so both loops do reach their last value, giving
    // 121 by 121 points.
    for (double x = 150; x <= 450; x += 2.5) {
        for (double y = 50; y <= 350; y += 2.5) {
            engine::Point local = card->contentToLocal({x, y});
            bool expected = local.x >= -30 && local.x <= 30 && local.y >= -17.5 && local.y <= 17.5;
            auto names = hitNames(x, y);
            bool hit = std::find(names.begin(), names.end(), "card") != names.end();
            ASSERT_EQ(hit, expected) << "at " << x << ", " << y;
            inside += expected;
        }
    }
    // Without this the loop would also pass if no point ever touched the card. The card covers 60
    // * 35 * 1.7 * 0.6 = 2142 square units and a grid point stands for 6.25, so about 340 hits are
    // possible.
    EXPECT_GT(inside, 100);  // the grid does cross the card
}

TEST_F(TouchTest, HiddenAndTransparentObjectsTakeTouchesOnlyWhenHitTestable) {
    struct Case {
        bool visible;
        double alpha;
        bool hitTestable;
        bool hit;
    };
    // Any alpha above 0 still takes touches, even 0.01. isHitTestable overrides both ways of being
    // hidden.
    for (const Case& c : {Case{true, 1, false, true}, Case{true, 0.01, false, true}, Case{false, 1, false, false},
                          Case{true, 0, false, false}, Case{false, 1, true, true}, Case{true, 0, true, true}}) {
        auto box = rt().newRect(stage(), 100, 100, 50, 50);
        box->isVisible = c.visible;
        box->alpha = c.alpha;
        box->isHitTestable = c.hitTestable;
        EXPECT_EQ(rt().events().hitTest({100, 100}).size(), c.hit ? 1u : 0u)
            << "visible " << c.visible << " alpha " << c.alpha << " hit-testable " << c.hitTestable;
        // All boxes use the same spot, so one left behind would be counted in the next case.
        box->removeSelf();
    }

    // A hidden group hides its children from touches too.
    auto group = rt().newGroup(stage());
    rt().newRect(*group, 100, 100, 50, 50);
    group->isVisible = false;
    EXPECT_TRUE(rt().events().hitTest({100, 100}).empty());
}

TEST_F(TouchTest, EventCarriesItsPhaseStartAndTarget) {
    auto card = rt().newRect(stage(), 100, 100, 50, 50);
    std::vector<TouchEvent> events;
    card->setTouchListener([&](const TouchEvent& event) {
        events.push_back(event);
        return true;
    });
    // A touch has to begin before it can move, so this adds no event and the list starts with the
    // press.
    driver->touch(TouchPhase::moved, 100, 100);  // no press first: ignored
    driver->touch(TouchPhase::began, 90, 95);
    driver->touch(TouchPhase::moved, 95, 100);
    driver->stepFrames(1);
    driver->touch(TouchPhase::cancelled, 96, 101);
    driver->stepFrames(1);

    // The press and the move fall in the same frame and are still delivered as two events, not
    // merged into one.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, TouchPhase::began);
    EXPECT_EQ(events[1].phase, TouchPhase::moved);
    EXPECT_EQ(events[2].phase, TouchPhase::cancelled);
    EXPECT_DOUBLE_EQ(events[2].x, 96);
    // The start stays at the point of the press, 90, 95, for the whole touch, while x and y follow
    // the latest position.
    EXPECT_DOUBLE_EQ(events[2].xStart, 90);
    EXPECT_DOUBLE_EQ(events[2].yStart, 95);
    EXPECT_EQ(events[2].target.get(), card.get());
    // The cancel was sent after the first frame, so it carries the time of the second.
    EXPECT_DOUBLE_EQ(events[2].time, 2 * engine::Runtime::frameMs);
}

TEST_F(TouchTest, FocusKeepsATouchOnOneObjectUntilItEndsOrIsReleased) {
    auto card = rt().newRect(stage(), 100, 100, 50, 50);
    auto other = rt().newRect(stage(), 300, 100, 50, 50);
    other->setTouchListener(recorder("other", true));
    addScreenRecorder("screen", true);
    card->setTouchListener([&](const TouchEvent& event) {
        heard.push_back("card");
        // Focus is set for one touch id. Until it is cleared with an empty handle or the touch
        // ends, that touch goes to the card wherever it moves.
        if (event.phase == TouchPhase::began) rt().events().setFocus(event.id, card);
        if (event.phase == TouchPhase::moved && event.x > 400) rt().events().setFocus(event.id, {});
        return true;
    });

    press(100, 100);
    driver->touch(TouchPhase::moved, 300, 100);  // over the other card: still the focused one
    driver->touch(TouchPhase::moved, 450, 100);  // released here
    driver->touch(TouchPhase::moved, 300, 100);
    driver->touch(TouchPhase::ended, 300, 100);
    // All four events are handled in order within this one frame, and the release made during the
    // second already applies to the third. The screen listener never hears any, since the card or
    // the other box consumes each one.
    driver->stepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"card", "card", "card", "other", "other"}));

    heard.clear();
    press(100, 100);
    // The end of the touch still goes to the card, though it lies over the other box. The card
    // does not clear its focus this time, so the end itself must do it for the tap below to reach
    // the other box.
    driver->touch(TouchPhase::ended, 300, 100);
    driver->stepFrames(1);
    driver->tap(300, 100);  // focus ended with the touch before it
    EXPECT_EQ(heard, (std::vector<std::string>{"card", "card", "other", "other"}));
}

TEST_F(TouchTest, RemovedScreenListenerHearsNothing) {
    auto handle = rt().events().addScreenTouchListener(recorder("gone", false));
    addScreenRecorder("kept", false);
    rt().events().removeListener(handle);
    driver->tap(10, 10);
    // Nobody consumes, so the removed listener would have been heard first if it were still there.
    // The two entries are the tap's press and release.
    EXPECT_EQ(heard, (std::vector<std::string>{"kept", "kept"}));
}

TEST_F(TouchTest, DriverTapsTheTopmostShownObjectOfAName) {
    auto lower = rt().newRect(stage(), 100, 100, 20, 20);
    auto upper = rt().newRect(stage(), 300, 200, 20, 20);
    auto hidden = rt().newRect(stage(), 400, 300, 20, 20);
    lower->name = upper->name = hidden->name = "card";
    // This box was added last and would be the topmost match, but hidden objects are passed over,
    // which leaves the one at x 300.
    hidden->isVisible = false;
    lower->setTouchListener(recorder("lower", true));
    upper->setTouchListener(recorder("upper", true));
    ASSERT_TRUE(driver->centreOf("card"));
    EXPECT_DOUBLE_EQ(driver->centreOf("card")->x, 300);
    EXPECT_TRUE(driver->tapNamed("card"));
    EXPECT_EQ(heard, (std::vector<std::string>{"upper", "upper"}));  // press and release
    // tapNamed runs the frames itself, one for the press and one for the release.
    EXPECT_EQ(rt().frameNumber(), 2u);
    EXPECT_FALSE(driver->tapNamed("nothing"));
    upper->removeSelf();
    // With the upper box gone the name resolves to the one below it.
    EXPECT_DOUBLE_EQ(driver->centreOf("card")->x, 100);
}

class KeyAndNamedEventTest : public EngineTest {
protected:
    std::vector<std::string> heard;
};

TEST_F(KeyAndNamedEventTest, KeyListenersRunInOrderUntilOneConsumes) {
    std::vector<KeyEvent> seen;
    // Declared ahead of the listeners because the first one captures it by reference; it gets its
    // value further down, before any key is sent.
    engine::KeyListenerHandle late;
    rt().events().addKeyListener([&](const KeyEvent& event) {
        seen.push_back(event);
        if (event.phase == KeyPhase::down) return false;
        rt().events().removeListener(late);  // before it has run
        // A listener added while a key is being delivered must not get that same key. Nothing
        // consumes buttonA, so this one would show up in heard if it did.
        rt().events().addKeyListener([&](const KeyEvent&) {
            heard.push_back("added during delivery");
            return true;
        });
        return false;
    });
    rt().events().addKeyListener([&](const KeyEvent& event) {
        heard.push_back("consumer " + event.keyName);
        return event.keyName == "a";
    });
    late = rt().events().addKeyListener([&](const KeyEvent& event) {
        heard.push_back("late " + event.keyName);
        return true;
    });

    driver->key("a", 65, KeyPhase::down);
    driver->stepFrames(1);
    driver->key("buttonA", 96, KeyPhase::up);
    driver->stepFrames(1);

    // The consumer takes the a key before the late listener can hear it. It lets buttonA through,
    // but by then the late listener has been removed by the first one.
    EXPECT_EQ(heard, (std::vector<std::string>{"consumer a", "consumer buttonA"}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].nativeKeyCode, 65);
    EXPECT_EQ(seen[0].phase, KeyPhase::down);
    EXPECT_EQ(seen[1].keyName, "buttonA");
    EXPECT_EQ(seen[1].phase, KeyPhase::up);
    EXPECT_DOUBLE_EQ(seen[1].time, 2 * engine::Runtime::frameMs);
}

TEST_F(KeyAndNamedEventTest, NamedEventsReachTheirListenersAtOnce) {
    engine::EventListenerHandle second;
    rt().events().addListener("onFTVKey", [&](const engine::NamedEvent& event) {
        heard.push_back("first " + event.text.at("key") + " " + std::to_string(static_cast<int>(event.numbers.at("code"))));
        // Removes the other listener of this name while the event is being delivered, so second
        // must be skipped although it was registered when the event was posted.
        rt().events().removeListener(second);
    });
    second = rt().events().addListener("onFTVKey", [&](const engine::NamedEvent&) { heard.push_back("second"); });
    rt().events().addListener("other", [&](const engine::NamedEvent&) { heard.push_back("other"); });

    // The event carries texts and numbers in two separate maps, and the listener reads one value
    // from each. Only listeners registered under the same name are called, so other stays silent.
    rt().post({"onFTVKey", {{"key", "select"}}, {{"code", 23}}});
    EXPECT_EQ(heard, std::vector<std::string>{"first select 23"});  // no frame needed
    // Posting a name that no one listens for is allowed and changes nothing.
    rt().post({"nobody", {}, {}});
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace engine_tests
