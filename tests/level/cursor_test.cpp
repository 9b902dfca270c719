/*
 * Checks where the on-screen hand goes and when it obeys keys. Cards are dealt in a numbered
 * layout and armed for picks, the hand is created, and keys then reach it in three ways: straight
 * into trackCursor, as pressed keys, or as relayed events. The tests read back the selected slot,
 * the target card and the hand's own place from cursorState. The last test searches layouts 1 to
 * 17 to see that the arrows link the cards still in play.
 */
#include <random>
#include <set>

#include "games/board_fixture.h"
#include "input/game_keys.h"
#include "level/cursor.h"

namespace {

class Cursor : public testing_support::BoardTest {
protected:
    // Starts the store's game with a dealt board and open input. The touch listeners matter
    // because the hand skips a card without one, and keys are ignored until buttonsActive is true.
    void startRemote(core::Store store, int layout) {
        startOn(store);
        deal(layout);
        // As the game arms them: every card takes picks.
        for (const auto& card : game().cardGame.cards) card->object->setTouchListener([](const engine::TouchEvent&) { return true; });
        level::createCursor(game());
        game().screenState.buttonsActive = true;
    }
    // Posts a press as the relay would, without going through the relay itself. The tests check
    // the result without stepping a frame, so they count on the listeners being called within
    // post.
    void relayed(const std::string& key) {
        game().rt.post(input::relayedKeyEvent(key, true, 0, game().rt.now()));
    }
    void move(const std::string& key) { level::trackCursor(game(), {key, true, false}); }
    int selected() { return game().cursorState.currentCardSelected; }
    engine::Image& hand() { return *game().cursorState.cursor; }
    // The hand's fingertip (up and left of its middle) is on the card, and the hand leaves the card's
    // middle, where its things are, in sight.
    ::testing::AssertionResult pointsAt(int slot) {
        auto card = cardAt(slot)->object->contentBounds();
        // The drawn size is the width times the scale. With a size of 100 the fingertip is 33 left
        // of and 38 above the hand's middle.
        double size = hand().width() * hand().xScale;
        engine::Point tip{hand().x - 0.33 * size, hand().y - 0.38 * size};
        if (!card.contains(tip)) return ::testing::AssertionFailure() << "the fingertip is off card " << slot;
        auto covered = hand().contentBounds();
        engine::Bounds middle;
        // The middle is the card less a fifth on each side: 20 to 80 on a card 100 wide. As the
        // hand hangs down and right of its fingertip, it is enough to compare its left and top
        // edges with the middle's right and bottom ones.
        middle.include(engine::Point{card.xMin + 0.2 * card.width(), card.yMin + 0.2 * card.height()});
        middle.include(engine::Point{card.xMax - 0.2 * card.width(), card.yMax - 0.2 * card.height()});
        if (covered.xMin < middle.xMax && covered.yMin < middle.yMax)
            return ::testing::AssertionFailure() << "the hand covers the middle of card " << slot;
        return ::testing::AssertionSuccess();
    }
};

TEST_F(Cursor, InAGridTheArrowsStepToTheNeighbourAndWrapInsideTheRowOrColumn) {
    startRemote(core::Store::ouya, 1);
    game().cursorState.currentCardSelected = 1;
    // Cards 1 and 2 form the upper row, 3 and 4 the lower. With two in a row the second right
    // already wraps back to 1, and left from 1 wraps to 2.
    const std::vector<std::pair<std::string, int>> steps{{"right", 2}, {"right", 1}, {"down", 3}, {"down", 1},
                                                         {"left", 2},  {"up", 4},    {"up", 2}};
    for (const auto& [key, expected] : steps) {
        move(key);
        EXPECT_EQ(selected(), expected) << key;
        EXPECT_EQ(game().cursorState.targetCard, cardAt(expected));
        EXPECT_TRUE(pointsAt(expected)) << key;
    }
}

// Layout 15 is numbered right to left and bottom to top, with a middle row of two.
TEST_F(Cursor, TheArrowsGoToTheNearestCardThatWayWhateverTheListOrder) {
    startRemote(core::Store::ouya, 15);
    game().cursorState.currentCardSelected = 10;  // top left
    // The steps fit rows of 10 9 8 7, then 6 5, then 4 3 2 1. Right from 1 wraps to 4 in its own
    // row, and up from 5 goes to 7, the nearer card above, not to the next number.
    const std::vector<std::pair<std::string, int>> steps{
        {"right", 9}, {"down", 6}, {"down", 4}, {"right", 3}, {"right", 2}, {"right", 1},
        {"right", 4}, {"up", 6},   {"right", 5}, {"up", 7},   {"down", 5}, {"left", 6}};
    for (const auto& [key, expected] : steps) {
        move(key);
        EXPECT_EQ(selected(), expected) << key;
    }
}

TEST_F(Cursor, FloatingFoundAndFilledCardsAreSkipped) {
    startRemote(core::Store::ouya, 3);
    game().cursorState.currentCardSelected = 1;
    cardAt(2)->object->rotation = 0.5;  // a picked card floats
    cardAt(3)->object->alpha = 0;       // a found pair has gone
    move("right");
    EXPECT_EQ(selected(), 4);
    // Showing the hand does not keep it on 4: it goes back to the first card in play, which is
    // still 1.
    level::showCursor(game());
    EXPECT_EQ(selected(), 1);
    cardAt(1)->object->alpha = 0;
    level::showCursor(game());
    EXPECT_EQ(selected(), 4) << "the first card still in play";
    cardAt(1)->object->alpha = 1;
    game().cursorState.currentCardSelected = 1;
    cardAt(4)->object->setTouchListener(nullptr);  // filled into an equation: a pick of it does nothing
    for (const char* key : {"right", "down", "left", "up"}) {
        move(key);
        EXPECT_EQ(selected(), 1) << key << ": no other card takes a pick";
    }
    level::showCursor(game());
    EXPECT_EQ(selected(), 1);
}

TEST_F(Cursor, ShowingTheHandReopensInputAndFadesItIn) {
    startRemote(core::Store::ouya, 5);
    game().screenState.buttonsActive = false;
    move("right");
    EXPECT_EQ(selected(), 1) << "keys are ignored while input is shut";
    level::showCursor(game());
    EXPECT_TRUE(game().screenState.buttonsActive);
    scenario->stepMs(150);
    EXPECT_DOUBLE_EQ(hand().alpha, 1);
    EXPECT_TRUE(pointsAt(1));
    level::hideCursorForPick(game());
    EXPECT_FALSE(game().screenState.buttonsActive);
    scenario->stepMs(150);
    EXPECT_DOUBLE_EQ(hand().alpha, 0);
}

TEST_F(Cursor, AGameStartPlacesTheHandAfter700MsAndOnATiltedCardAsOnTheUprightOne) {
    startRemote(core::Store::ouya, 5);
    game().tunables.scaleCards = 0.7;
    cardAt(1)->object->rotation = 3;
    level::startCursor(game());
    // The checks at 650 and 750 ms enclose the 700 ms delay.
    scenario->stepMs(650);
    EXPECT_EQ(game().cursorState.targetCard, nullptr);
    scenario->stepMs(100);
    ASSERT_EQ(game().cursorState.targetCard, cardAt(1));
    EXPECT_DOUBLE_EQ(hand().xScale, 0.7);
    // A card still swinging back never sends the hand off it.
    engine::Point onTilted{hand().x, hand().y};
    // The place taken on the tilted card was noted above, so it can be compared with the one on
    // the same card upright.
    cardAt(1)->object->rotation = 0;
    move("buttonY");
    EXPECT_TRUE(pointsAt(1));
    EXPECT_NEAR(hand().x, onTilted.x, 1e-9);
    EXPECT_NEAR(hand().y, onTilted.y, 1e-9);
    EXPECT_EQ(game().rt.stage().children().back(), game().cursorState.cursor.shared()) << "drawn above everything";
}

TEST_F(Cursor, OnATouchDeviceOnlyTheCountingGameShowsTheHandOnItsSmallestNumber) {
    startOn(core::Store::iTunes);
    deal(5);
    level::createCursor(game());
    level::startCursor(game());
    scenario->stepMs(800);
    EXPECT_EQ(game().cursorState.targetCard, nullptr);
    EXPECT_DOUBLE_EQ(hand().alpha, 0) << "no hand on a touch device while no key is pressed";

    game().options.kind = core::CountingGameOptions{};
    // Slots 1 to 6 get the numbers 9 8 7 6 5 4, and slot 3 is then changed to 4. Slots 3 and 6 now
    // tie for the smallest, and slot 3 comes first.
    for (int slot = 1; slot <= 6; ++slot) cardAt(slot)->id = 10 - slot;
    cardAt(3)->id = 4;  // ties go to the first in list order
    level::startCursor(game());
    scenario->stepMs(800);
    EXPECT_EQ(game().cursorState.targetCard, cardAt(3));
    // While the number due equals the start number, the hand takes the smallest card. With 6 due
    // and a start of 4, it goes to slot 4, which holds 6.
    game().kindState.current = core::CountingGameState{.currentCountingNumber = 4};
    game().options.counting().startNumber = 4;
    level::showCursor(game());
    EXPECT_EQ(selected(), 3) << "after a wrong pick, back on the smallest number";
    game().kindState.current = core::CountingGameState{.currentCountingNumber = 6};
    level::showCursor(game());
    EXPECT_EQ(selected(), 4) << "once the game helps, the counted cards stay counted and the hand goes to the number due";
}

TEST_F(Cursor, MenuReplacesTheHandOnlyFromTheRelayedKeys) {
    startRemote(core::Store::ouya, 1);
    game().cursorState.currentCardSelected = 2;
    scenario->pressKey("menu");
    EXPECT_EQ(game().cursorState.targetCard, nullptr) << "a raw menu key does nothing";
    scenario->pressKey("right");
    EXPECT_EQ(selected(), 1) << "raw keys move the hand on the Ouya";

    startRemote(core::Store::amazonFireTV, 1);
    ASSERT_TRUE(game().myData.isFireTV);
    game().cursorState.currentCardSelected = 2;
    relayed("menu");
    EXPECT_EQ(game().cursorState.targetCard, cardAt(2));
    // In this two-column layout a second delivery would wrap the hand back to 2, so ending on 1
    // shows that the arrow came once.
    scenario->pressKey("right");
    EXPECT_EQ(selected(), 1) << "on Fire TV a keyboard arrow arrives once, through the relay";
    game().rt.post(input::relayedKeyEvent("right", false, 22, game().rt.now()));
    EXPECT_EQ(selected(), 1) << "a release moves nothing";
    relayed("right");
    EXPECT_EQ(selected(), 2);
}

TEST_F(Cursor, RemovingTheHandStopsItsKeys) {
    startRemote(core::Store::ouya, 1);
    // Copied before the removal so that the hand can still be looked at: the handle is no longer
    // alive, but its object can be read.
    auto handObject = game().cursorState.cursor;
    level::removeCursor(game());
    EXPECT_FALSE(handObject.alive());
    EXPECT_DOUBLE_EQ(handObject.get()->alpha, 0);
    scenario->pressKey("right");
    EXPECT_EQ(game().cursorState.targetCard, nullptr);
}

}  // namespace

namespace {

// Every eligible card can be reached from every other by the arrows, whichever cards have gone.
TEST_F(Cursor, EveryCardTheHandMayStopOnCanBeReached) {
    std::mt19937 draws(11);
    for (int layout = 1; layout <= 17; ++layout) {
        startRemote(core::Store::ouya, layout);
        const int n = static_cast<int>(game().cardGame.cards.size());
        for (int round = 0; round < 20; ++round) {
            // The first round keeps every card. Later rounds hide about one in three, and each
            // round sets all alphas afresh, so hidden cards can return. The fixed seed repeats the
            // same draws on every run.
            for (int slot = 1; slot <= n; ++slot) cardAt(slot)->object->alpha = round > 0 && draws() % 3 == 0 ? 0 : 1;
            std::vector<int> eligible;
            for (int i = 1; i <= n; ++i) {
                if (level::eligibleForCursor(*game().cardGame.cards[static_cast<std::size_t>(i - 1)])) eligible.push_back(i);
            }
            for (int from : eligible) {
                // Searches outward from one card. A slot joins the frontier only when first
                // reached, so an arrow that wraps or stays put cannot make the loop endless.
                std::set<int> reached{from};
                std::vector<int> frontier{from};
                while (!frontier.empty()) {
                    int at = frontier.back();
                    frontier.pop_back();
                    for (const char* arrow : {"left", "right", "up", "down"}) {
                        int next = level::cursorNeighbour(game(), arrow, at);
                        if (reached.insert(next).second) frontier.push_back(next);
                    }
                }
                for (int to : eligible) EXPECT_TRUE(reached.count(to)) << "layout " << layout << ": " << from << " -> " << to;
            }
        }
    }
}

}  // namespace
