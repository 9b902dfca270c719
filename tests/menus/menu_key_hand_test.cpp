/*
 * Drives the title screen and the parents menu with simulated keys, then checks where the focus
 * goes, where the hand is drawn and what Enter sets off. Each test builds its own game, already
 * settled on the title, and reads the hand's picture and the focused object from the same menu
 * state. The first key only brings the hand out on Play, so a test that wants to move or press
 * must spend one key on that first. Holds are made of a separate key down and key up with game
 * time stepped between them.
 */
#include "menu_fixture.h"

#include <cmath>

#include "engine/headless.h"
#include "input/keys_mode.h"
#include "menus/menu_key_hand.h"

namespace menu_tests {
namespace {

using engine::KeyPhase;

// Dereferences the picture unchecked, so it may be used only on builds that have a hand; the
// remote test looks at the pointer itself.
const engine::Image& hand(Menus& menus) { return *menus.game().menus.keyHand.hand; }
// With nothing focused this gives an empty name, so a comparison fails as an ordinary expectation
// instead of following a null reference.
std::string focusedName(Menus& menus) {
    const auto& focused = menus.game().menus.keyHand.focused;
    return focused ? focused->name : std::string();
}

// The fingertip (up and left of the picture's middle) lies on the button.
bool pointsAt(Menus& menus, const engine::DisplayObject& button) {
    auto box = button.contentBounds();
    // A hand at (200, 150) has its tip at (180.5, 127.5). A tip exactly on the button's edge does
    // not count as inside.
    double tipX = hand(menus).x - 19.5, tipY = hand(menus).y - 22.5;
    return tipX > box.xMin && tipX < box.xMax && tipY > box.yMin && tipY < box.yMax;
}

void hover(Menus& menus) {
    // A move under the hover id with no began before it: the mouse passing over, not a finger
    // dragging.
    menus.scenario().driver().touch(engine::TouchPhase::moved, 100, 100, engine::hoverTouchId);
    menus.scenario().stepFrames(1);
}

TEST(MenuKeyHand, TheFirstKeyOnlyBringsTheHandOutOnPlayAndAMouseMovePutsItAway) {
    for (core::Store store : {core::Store::desktop, core::Store::googlePlay, core::Store::iTunes}) {
        SCOPED_TRACE(store);
        Menus menus(storeProfile(store));
        ASSERT_TRUE(menus.open());
        EXPECT_DOUBLE_EQ(hand(menus).alpha, 0) << "no hand before a key";
        menus.scenario().pressKey("return", 13);
        menus.scenario().stepMs(200);
        EXPECT_EQ(menus.state(), core::Screen::title) << "the first press only brings the hand out";
        EXPECT_DOUBLE_EQ(hand(menus).alpha, 1);
        EXPECT_TRUE(pointsAt(menus, *menus.game().menus.title.playArrow));

        hover(menus);
        EXPECT_FALSE(menus.game().keysInUse());
        EXPECT_DOUBLE_EQ(hand(menus).alpha, 0) << "gone at the mouse's first move";
        menus.toCarousel();
        EXPECT_DOUBLE_EQ(hand(menus).alpha, 0);
    }
}

TEST(MenuKeyHand, ArrowsMoveTheFocusToTheNearestButtonThatWayAndEnterPressesIt) {
    Menus menus;
    auto& scenario = menus.scenario();
    const auto& title = menus.game().menus.title;
    // Bound by reference, so each check below reads the focus as the last key left it.
    const auto& focused = menus.game().menus.keyHand.focused;
    scenario.pressKey("down");
    EXPECT_EQ(focused, title.playArrow) << "of the two pictures of Play, the one sized for a finger";
    scenario.pressKey("down");
    EXPECT_EQ(focused, title.playArrow) << "nothing below: the focus stays";
    scenario.pressKey("up");
    EXPECT_EQ(focused, title.forParentsButton);
    scenario.stepFrames(1);
    EXPECT_TRUE(pointsAt(menus, *title.forParentsButton));
    scenario.pressKey("down");
    EXPECT_EQ(focused, title.playArrow);
    scenario.pressKey("left");
    EXPECT_EQ(focused, title.playArrow) << "the logo on the left is the same button, not a stop of its own";
    scenario.pressKey("space", 32);
    EXPECT_TRUE(menus.stepUntil([&] { return menus.open() && menus.state() == core::Screen::select; }));
}

// Held on "For Parents", Enter is a finger held there: the same prompt at the button, the same three seconds.
TEST(MenuKeyHand, HoldingEnterOnForParentsOpensTheGateAndAShorterHoldDoesNot) {
    struct Case {
        double heldMs;
        core::Screen after;
    };
    // The two short holds and the long one lie either side of three seconds; 2950 and 3100 keep
    // the limit close while leaving a few frames of room.
    for (auto [heldMs, after] : {Case{1500, core::Screen::title}, Case{2950, core::Screen::title}, Case{3100, core::Screen::parentsMenu}}) {
        SCOPED_TRACE(heldMs);
        Menus menus;
        auto& scenario = menus.scenario();
        // The first press brings the hand out on Play, the second moves it up to the button.
        scenario.pressKey("up");
        scenario.pressKey("up");
        ASSERT_EQ(focusedName(menus), "openParentsMenu");
        scenario.driver().key("return", 13, KeyPhase::down);
        scenario.stepMs(1000);
        const auto& gate = menus.game().menus.holdGate;
        const auto button = menus.game().menus.title.forParentsButton->contentBounds();
        EXPECT_NEAR(gate.unlockMessage->alpha, 1, 1e-6);
        EXPECT_LT(std::abs(gate.unlockMessage->x - button.center().x), 60) << "the prompt is at the button";
        // Y grows downwards, so this puts the prompt's top edge at or below the button's bottom
        // edge.
        EXPECT_GE(gate.unlockMessage->contentBounds().yMin, button.yMax);
        // One second of the hold has already passed for the prompt checks: a 2950 ms case steps
        // 1950 more.
        scenario.stepMs(heldMs - 1000);
        scenario.driver().key("return", 13, KeyPhase::up);
        scenario.stepMs(1500);
        EXPECT_EQ(menus.state(), after);
        if (after == core::Screen::title) {
            EXPECT_NEAR(gate.unlockMessage->alpha, 0, 1e-6) << "a short hold's prompt goes";
        }
    }
}

// The parents menu is played by keys too: its first switch has the focus, and Enter turns it over.
TEST(MenuKeyHand, OnTheParentsMenuEnterTurnsTheFocusedSwitch) {
    Menus menus;
    auto& scenario = menus.scenario();
    scenario.pressKey("up");
    scenario.pressKey("up");
    scenario.driver().key("return", 13, KeyPhase::down);
    scenario.stepMs(3100);
    scenario.driver().key("return", 13, KeyPhase::up);
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open() && menus.state() == core::Screen::parentsMenu; }));
    scenario.stepMs(1000);  // the rows slide in; the focus follows them as they settle
    // Copied before the press, so the test holds whichever way the switch starts.
    bool music = menus.game().savedData.enableMusic;
    EXPECT_EQ(focusedName(menus), music ? "musicOn" : "musicOff") << "the first row, not Back";
    scenario.pressKey("return", 13);
    scenario.stepFrames(2);
    EXPECT_NE(menus.game().savedData.enableMusic, music);
    scenario.pressKey("escape", 27);
    EXPECT_TRUE(menus.stepUntil([&] { return menus.open() && menus.state() == core::Screen::title; }));
}

TEST(MenuKeyHand, ARemoteBuildHasNoFocusHand) {
    for (core::Store store : {core::Store::ouya, core::Store::amazonFireTV}) {
        SCOPED_TRACE(store);
        Menus menus(storeProfile(store));
        EXPECT_FALSE(menus.game().menus.keyHand.hand);
    }
}

}  // namespace
}  // namespace menu_tests

