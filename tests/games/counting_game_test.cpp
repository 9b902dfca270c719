/*
 * Plays counting games through the real level runner in simulated time and checks what a player
 * would see and hear: sounds by channel, card places, the touch gate and the running count. Each
 * test builds a small record with board(), starts it as a level, waits until it is playable, then
 * touches cards or presses keys and steps time forward. Most checks hang on the time a touch
 * returns, so steps and reads must keep their order. The last tests cover what depends on the
 * device: the instruction text, the starting place of the hand and the keys that pick.
 */
#include <algorithm>
#include <tuple>

#include "content/channels.h"
#include "games/card_game.h"
#include "games/board_fixture.h"
#include "games/play_fixture.h"

namespace {

using games_tests::PlayedLevel;
using games_tests::shippedGame;
using testing_support::frame;

// Level 1's first counting record as a board of row x column from start, by skip.
content::GameRecord board(core::Game& game, int row, int column, int start, int skip,
                          content::CardCategory category = content::CardCategory::numbers,
                          const std::string& line1 = "") {
    // The rest of the shipped record stays as it is, so the record must have a counting block. The
    // end of the range is worked out from the board size: 3 rows by 2 columns from 2 by twos gives
    // 2 + 5 * 2 = 12, the number on the last card.
    auto record = shippedGame(game, 1, 1);
    record.counting->rowNum = row;
    record.counting->columnNum = column;
    record.counting->startNum = content::NumberOrRandom::number(start);
    record.counting->skip = skip;
    record.cards.category = category;
    record.cards.startRange = start;
    record.cards.endRange = start + (row * column - 1) * skip;
    record.question.line1 = line1;
    return record;
}

// Searches the live card list by number and gives null when no card has it, so callers ask for
// numbers on the board. After a win the list is empty and nothing is found.
core::CardRef cardOf(core::Game& game, int number) {
    for (const auto& card : game.cardGame.cards) {
        if (card->id == number) return card;
    }
    return nullptr;
}

struct CountingTest : ::testing::Test {
    // A board in ascending order (the shuffle flag off) on a touch store, ready for picks.
    void start(int row, int column, int first, int skip, core::Store store = core::Store::googlePlay, bool shuffled = false) {
        // The level comes first because board() takes its record from the level's own game. The
        // shuffle flag is set before play() so that the deal sees it.
        level = std::make_unique<PlayedLevel>(store);
        level->game().drawMemory.choicesOrderRand = shuffled;
        auto record = board(level->game(), row, column, first, skip);
        // The record is given twice so that a second game follows the first: after a win the
        // current game number can be seen to become 2.
        level->play(1, {record, record});
        ASSERT_TRUE(level->untilPlayable());
    }
    core::Game& game() { return level->game(); }
    // Touches the card of the number once the gate is open; returns when it arrived.
    double pick(int number) {
        // Each touch closes the gate for a while, so picks in a row must wait for it here. Without
        // the wait a following touch could fall on a closed gate and not count.
        EXPECT_TRUE(level->stepUntil([this] { return game().screenState.buttonsActive; }));
        return level->touch(cardOf(game(), number));
    }
    std::unique_ptr<PlayedLevel> level;
};

TEST_F(CountingTest, AnAscendingRowCountedInOrderHopsBurstsAndClapsAfterTheLastPick) {
    start(4, 1, 1, 1);
    const auto& cards = game().cardGame.cards;
    ASSERT_EQ(cards.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cards[static_cast<std::size_t>(i)]->id, i + 1);
        if (i > 0) {
            EXPECT_GT(cards[static_cast<std::size_t>(i)]->object->x, cards[static_cast<std::size_t>(i - 1)]->object->x);
        }
    }
    for (int n = 1; n <= 3; ++n) pick(n);
    // The time of the last touch is the zero point for everything after it: hop at 200 ms, clap at
    // 500 ms, and the reads at 550 ms, when both have been played.
    double last = pick(4);
    EXPECT_FALSE(game().screenState.buttonsActive);
    level->stepUntil([&] { return level->now() >= last + 550; });
    auto hops = level->playsOf("Audio/corner.mp3", content::channel::hop);
    ASSERT_EQ(hops.size(), 1u);
    EXPECT_NEAR(hops.front(), last + 200, frame) << "the pop (100 ms), then 100 ms to the completion";
    auto claps = level->playsOf("Audio/soundShortClap.mp3", content::channel::gameWonClap);
    ASSERT_EQ(claps.size(), 1u);
    EXPECT_NEAR(claps.front(), last + 500, 2 * frame);
    EXPECT_EQ(level->playsOf("Audio/pop1.mp3", content::channel::burst).size(), 1u);
    EXPECT_TRUE(game().cardGame.cards.empty()) << "every card burst";
    EXPECT_EQ(level->plays(content::channel::praise).size(), 1u) << "praised once";
    // The move to the next game comes after the clap, so it is read only some 650 ms after the
    // last touch.
    level->scenario().stepMs(100);
    EXPECT_EQ(game().levelRun.curGame, 2);
}

TEST_F(CountingTest, CountingByTwosAWrongFirstPickKeepsTheCountAtTheStart) {
    // Six cards, 2 to 12 by twos. The count holds the next number expected, so it starts at 2 and
    // a first pick of 4 is wrong.
    start(3, 2, 2, 2);
    pick(4);
    EXPECT_EQ(game().kindState.counting().currentCountingNumber, 2);
    EXPECT_EQ(level->playsOf("Audio/bwip.mp3").size(), 1u);
    for (int n = 2; n <= 12; n += 2) {
        pick(n);
        // The count moves on only when the pop of about 100 ms is over, so it is read at 120 ms.
        // After 12 it stands one skip past the last card, at 14.
        level->scenario().stepMs(120);
        EXPECT_EQ(game().kindState.counting().currentCountingNumber, n == 12 ? 14 : n + 2);
    }
    level->scenario().stepMs(600);
    EXPECT_EQ(level->playsOf("Audio/soundShortClap.mp3", content::channel::gameWonClap).size(), 1u);
}

TEST_F(CountingTest, AWrongPickSendsTheCountedCardsBackAndTheyTakeTouchesAgainAfter200Ms) {
    start(5, 1, 1, 1);
    pick(1);
    pick(2);
    // Gives the second card time to finish its pop, so that both are counted: enlarged and without
    // a touch listener.
    level->scenario().stepMs(300);
    auto one = cardOf(game(), 1), two = cardOf(game(), 2);
    EXPECT_GT(one->object->xScale, 1);
    EXPECT_FALSE(one->object->touchListener()) << "a counted card takes no touch";
    double wrong = pick(4);
    // At 150 ms the two recovery times can be told apart: the gate has been open since 100 ms, but
    // the cards sent back get their touches only at 200 ms.
    level->stepUntil([&] { return level->now() >= wrong + 150; });
    for (const auto& card : {one, two}) {
        EXPECT_DOUBLE_EQ(card->object->xScale, 1);
        EXPECT_DOUBLE_EQ(card->object->y, card->initY);
        EXPECT_DOUBLE_EQ(card->object->rotation, 0);
    }
    EXPECT_EQ(game().kindState.counting().currentCountingNumber, 1);
    EXPECT_TRUE(game().screenState.buttonsActive) << "the gate reopens at 100 ms";
    // The gate shows whether a touch was taken, because a pick closes it. Here it stays open, so
    // the touch did nothing; the same touch after 200 ms closes it.
    level->touch(one);
    EXPECT_TRUE(game().screenState.buttonsActive) << "card 1 is not tappable yet at 150 ms";
    // One frame beyond 200 ms, so that the frame which gives the touches back has surely run.
    level->stepUntil([&] { return level->now() >= wrong + 200 + frame; });
    level->touch(one);
    EXPECT_FALSE(game().screenState.buttonsActive);
    level->scenario().stepMs(120);
    EXPECT_EQ(game().kindState.counting().currentCountingNumber, 2) << "1 counts again";
}

// A wrong pick is seen as well as heard: from the frame of the touch the card swings and the red cross of
// the question games stands on it, then the cross fades away and the card is upright again.
TEST_F(CountingTest, AWrongPickShakesTheCardAndShowsTheRedCrossForAMoment) {
    start(4, 1, 1, 1);
    auto three = cardOf(game(), 3);
    // Counts the visible cross images standing exactly at the card's position. Children that are
    // not images give null from the cast and are passed over, and a cross faded to alpha 0 no
    // longer counts.
    auto crossesOn = [this](const core::CardRef& card) {
        int shown = 0;
        for (const auto& child : game().layers.cardGroup->children()) {
            auto* image = dynamic_cast<const engine::Image*>(child.get());
            if (image && image->path() == "Images/UI/cardX.png" && image->alpha > 0 && image->x == card->object->x &&
                image->y == card->object->y)
                ++shown;
        }
        return shown;
    };
    ASSERT_EQ(crossesOn(three), 0);
    double wrong = pick(3);
    level->stepUntil([&] { return level->now() >= wrong + frame; });
    EXPECT_EQ(crossesOn(three), 1) << "the cross shows on the frame of the touch";
    level->stepUntil([&] { return level->now() >= wrong + 3 * frame; });
    EXPECT_NE(three->object->rotation, 0) << "the card swings";
    level->scenario().stepMs(800);
    EXPECT_EQ(crossesOn(three), 0);
    EXPECT_NEAR(three->object->rotation, 0, 1e-9);
}

// Two wrong picks start the count again as they always did; from then on the game helps: a wrong pick
// leaves the counted cards counted, and the game is marked as won with help.
TEST_F(CountingTest, AfterTwoWrongPicksTheCountedCardsStayCounted) {
    start(5, 1, 1, 1);
    // Held by reference, so the later checks read the tallies as they change during the rounds.
    const auto& tries = game().kindState.tries;
    EXPECT_TRUE(tries.wonAtFirstTry());
    // Each round counts 1 and 2 and then picks 5 where 3 is due. Two rounds give two wrong picks,
    // the number that turns help on; the third time the same picks leave the count at 3.
    for (int round = 1; round <= 2; ++round) {
        pick(1);
        pick(2);
        pick(5);
        level->scenario().stepMs(300);
        EXPECT_EQ(game().kindState.counting().currentCountingNumber, 1) << "wrong pick " << round << " restarts the count";
    }
    EXPECT_EQ(tries.wrongPicks, 2);
    EXPECT_TRUE(tries.helped);
    pick(1);
    pick(2);
    pick(5);
    level->scenario().stepMs(300);
    EXPECT_EQ(game().kindState.counting().currentCountingNumber, 3) << "with help the count goes on";
    EXPECT_GT(cardOf(game(), 2)->object->xScale, 1) << "a counted card stays counted";
    EXPECT_FALSE(tries.wonAtFirstTry());
    const auto& hand = game().cursorState;
    ASSERT_TRUE(hand.cursor && hand.cursor->alpha > 0) << "the hand shows the way on a touch device";
    EXPECT_EQ(hand.targetCard, cardOf(game(), 3)) << "on the next card to count, not the first one counted";
    for (int n = 3; n <= 5; ++n) pick(n);
    level->scenario().stepMs(600);
    EXPECT_EQ(level->playsOf("Audio/soundShortClap.mp3", content::channel::gameWonClap).size(), 1u);
}

TEST_F(CountingTest, CountedCardsPopWithoutMovingTheOthers) {
    // The snapshot leaves out card 1, which is meant to move, and is compared on every one of 30
    // frames, so a shift that lasts a single frame is caught too. Inside the loop, frame is a
    // counter and hides the frame length of the same name.
    start(3, 2, 1, 1);
    // The first card sits in the board's corner: its pop reaches past the board's edge.
    const auto still = testing_support::cardPlacesBut(game(), 1);
    pick(1);
    for (int frame = 0; frame < 30; ++frame) {
        level->scenario().stepFrames(1);
        ASSERT_EQ(testing_support::cardPlacesBut(game(), 1), still) << "frame " << frame;
    }
    // Without this, the loop above would also pass if the pick had done nothing at all.
    EXPECT_NE(cardOf(game(), 1)->object->xScale, 1) << "the card popped";
}

TEST(CountingBoard, AnEmptyFirstLineSaysTouchOrPickByDevice) {
    // The explicit tuples give the rows one common type, which the braced list needs. The last row
    // shows that a first line in the record wins over the text chosen by device.
    for (const auto& [store, line1, shown] :
         {std::tuple{core::Store::googlePlay, "", "Touch the numbers in order."}, std::tuple{core::Store::amazonFireTV, "", "Pick the numbers in order."},
          std::tuple{core::Store::ouya, "", "Pick the numbers in order."}, std::tuple{core::Store::ouya, "Count by twos!", "Count by twos!"}}) {
        PlayedLevel level(store);
        auto record = board(level.game(), 4, 1, 1, 1, content::CardCategory::numbers, line1);
        level.play(1, {record, record});
        ASSERT_TRUE(level.untilPlayable());
        EXPECT_EQ(level.game().texts.questionText->text(), shown) << store;
        EXPECT_EQ(level.game().texts.questionTextTwo->text(), "");
    }
}

TEST(CountingBoard, TheAllCategoryMixesNumberCardsAndGroupPicturesNeverDots) {
    int numberCards = 0, pictures = 0;
    // Three seeds with ten cards each give 30 cards, enough to ask for more than five of each kind
    // without hanging on one deal.
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        PlayedLevel level(core::Store::googlePlay, seed, seed);
        auto record = board(level.game(), 5, 2, 1, 1, content::CardCategory::all);
        level.play(1, {record, record});
        ASSERT_TRUE(level.untilPlayable());
        const auto& v = level.game().vocabulary;
        for (const auto& card : level.game().cardGame.cards) {
            // The cast is to a reference, so a card object that is not an image throws and ends
            // the test instead of being skipped.
            const auto& path = dynamic_cast<engine::Image&>(*card->object).path();
            int n = card->id;
            // A text group marks a number card, which has the blank card as its picture; a card
            // without one must show one of the picture sets for its number.
            if (card->textGroup) {
                EXPECT_EQ(path, "Images/blankWideCard.png");
                ++numberCards;
                continue;
            }
            ++pictures;
            EXPECT_NE(path, "Images/" + v.fifthImageSet[n] + ".png") << "a dot card in \"all\"";
            EXPECT_TRUE(path == "Images/" + v.secondImageSet[n] + ".png" || path == "Images/" + v.thirdImageSet[n] + ".png" ||
                        path == "Images/" + v.fourthImageSet[n] + ".png")
                << path << " is no picture of " << n;
        }
        EXPECT_TRUE(level.faults().empty());
    }
    EXPECT_GT(numberCards, 5);
    EXPECT_GT(pictures, 5);
}

// The hand starts on the smallest number, and comes back to it after a wrong pick, on every device.
TEST(CountingCursor, StartsAndReturnsOnTheSmallestNumberOnEveryDevice) {
    for (const auto& store : games_tests::allProfiles()) {
        PlayedLevel level(store);
        level.game().drawMemory.choicesOrderRand = true;
        // The numbers run from 3 to 12 and are shuffled, so the smallest need not be the first
        // card and is not 1. A hand that simply went to the first place would be found out.
        auto record = board(level.game(), 5, 2, 3, 1);
        level.play(1, {record, record});
        ASSERT_TRUE(level.untilPlayable());
        auto& cursor = level.game().cursorState;
        EXPECT_TRUE(level.stepUntil([&] { return cursor.cursor->alpha > 0; }, 1000)) << store << ": the hand shows";
        ASSERT_TRUE(cursor.targetCard);
        EXPECT_EQ(cursor.targetCard->id, 3) << store;
        // A wrong pick: by touch, or by the key on the card the hand points at after one move.
        if (level.game().isRemote()) {
            level.press("right");
            if (cursor.targetCard->id == 3) level.press("down");
            ASSERT_NE(cursor.targetCard->id, 3);
            level.press("buttonA");
        } else {
            level.touch(cardOf(level.game(), 7));
        }
        EXPECT_EQ(level.playsOf("Audio/bwip.mp3").size(), 1u) << store;
        level.scenario().stepMs(250);
        EXPECT_EQ(cursor.targetCard->id, 3) << store;
        EXPECT_GT(cursor.cursor->alpha, 0) << store;
    }
}

// Any key name outside the excluded list picks the card under the hand, on both remote devices.
TEST(CountingKeys, OnlyNamesOutsideTheExcludedListPick) {
    const std::vector<std::pair<std::string, bool>> keys{
        {"left", false}, {"right", false}, {"up", false}, {"down", false}, {"back", false}, {"buttonY", false},
        {"mediaPlayPause", false}, {"menu", false}, {"select", true}, {"buttonA", true}, {"buttonX", true},
        {"rightShoulderButton1", true}};
    for (const auto& [name, picks] : keys) EXPECT_EQ(games::isPickKey(name), picks) << name;
    for (core::Store store : {core::Store::amazonFireTV, core::Store::ouya}) {
        // Each key gets a new level, so that nothing one press does carries over to the next. On
        // the ordered board the hand starts on card 1, so a key that picks makes a right pick: the
        // flip is heard at once and the count goes from 1 to 2.
        for (const auto& [name, picks] : keys) {
            PlayedLevel level(store);
            auto record = board(level.game(), 4, 1, 1, 1);
            level.game().drawMemory.choicesOrderRand = false;
            level.play(1, {record, record});
            ASSERT_TRUE(level.untilPlayable());
            level.press(name);
            EXPECT_EQ(level.playsOf("Audio/flip.mp3", content::channel::cardFlip).size(), picks ? 1u : 0u) << store << " " << name;
            level.scenario().stepMs(300);
            EXPECT_EQ(level.game().kindState.counting().currentCountingNumber, picks ? 2 : 1) << store << " " << name;
        }
    }
}

}  // namespace
