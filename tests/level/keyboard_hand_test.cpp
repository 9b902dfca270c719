/*
 * Checks the pointing hand on touch builds, where it is hidden until a key is used.
 * TouchBuildLevel plays from the title into the first game of a level; the test then alternates
 * keys and a mouse move, watching the cursor's alpha, its target card and the input gate.
 */
#include <gtest/gtest.h>

#include "engine/headless.h"
#include "level/cursor.h"
#include "support/scenario.h"

namespace {

using testing_support::Scenario;

// Level 1 started by touch from the title, its first game taking picks.
struct TouchBuildLevel {
    explicit TouchBuildLevel(core::Store store) : scenario(options(store)) {
        scenario.stepMs(4000);
        EXPECT_TRUE(scenario.tapNamed("play").missed.empty());
        // The gate must be open as well as the screen right, or the tap that follows would be
        // ignored.
        EXPECT_TRUE(scenario.stepUntil([&] { return open() && game().screenState.currentState == core::Screen::select; }, 10000));
        scenario.tap(game().screen.halfW, game().screen.halfH);
        // An open gate alone proves little, as it was already open on the select screen; the
        // screen and the dealt cards are checked too.
        EXPECT_TRUE(scenario.stepUntil([&] { return open() && game().screenState.currentState == core::Screen::game && !game().cardGame.cards.empty(); },
                                       30000, "the first game"));
    }
    static testing_support::ScenarioOptions options(core::Store store) {
        testing_support::ScenarioOptions o;
        o.profile.store = store;
        return o;
    }
    core::Game& game() { return scenario.game(); }
    bool open() { return game().screenState.buttonsActive; }
    double handAlpha() { return game().cursorState.cursor->alpha; }
    void hover() {
        // A move under the hover id stands for a mouse passing over without a press.
        scenario.driver().touch(engine::TouchPhase::moved, 10, 10, engine::hoverTouchId);
        scenario.stepFrames(1);
    }

    Scenario scenario;
};

TEST(KeyboardHand, OnATouchBuildAKeyBringsTheHandToACardAndAPointerPutsItAway) {
    for (core::Store store : {core::Store::desktop, core::Store::googlePlay}) {
        SCOPED_TRACE(store);
        TouchBuildLevel level(store);
        auto& game = level.game();
        ASSERT_TRUE(game.cursorState.cursor);
        EXPECT_DOUBLE_EQ(level.handAlpha(), 0) << "no hand while the child touches";

        level.scenario.pressKey("right", 39);
        level.scenario.stepMs(200);
        EXPECT_DOUBLE_EQ(level.handAlpha(), 1);
        // Kept to compare with the target after the second arrow.
        const auto first = game.cursorState.targetCard;
        ASSERT_TRUE(first) << "the hand points at a card, where a remote build would put it";
        EXPECT_TRUE(level::eligibleForCursor(*first));

        level.scenario.pressKey("right", 39);
        EXPECT_NE(game.cursorState.targetCard, first) << "the next arrow moves it";

        level.hover();
        EXPECT_FALSE(game.keysInUse());
        EXPECT_DOUBLE_EQ(level.handAlpha(), 0) << "gone at once when the mouse moves";

        level.scenario.pressKey("left", 37);
        level.scenario.stepMs(200);
        EXPECT_DOUBLE_EQ(level.handAlpha(), 1) << "back on the card it pointed at";
        EXPECT_TRUE(game.keysInUse());

        // The closed gate is the sign that the pick was taken.
        level.scenario.pressKey("return", 13);
        EXPECT_FALSE(level.open()) << "Enter picks the card under the hand";
        ASSERT_TRUE(level.scenario.stepUntil([&] { return level.open(); }, 5000));
        level.scenario.stepMs(200);
        EXPECT_DOUBLE_EQ(level.handAlpha(), 1) << "out again once the cards take picks";
    }
}

}  // namespace
