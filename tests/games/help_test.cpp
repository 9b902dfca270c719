/*
 * Makes wrong picks on purpose and checks how the game steps in: nothing after the first, dots and
 * the problem heard again after the second, a pointing hand after the third. The Help fixture runs
 * the same two tests over a table of games, finding wrong and right cards by asking the game
 * itself. Separate tests cover remote devices, where the player's own hand is moved instead, and
 * matching boards, where wrong pairs count only with the faces up. Every pick waits for the gate
 * to reopen, since the help is tied to the number of wrong picks taken.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "content/channels.h"
#include "engine/scene_query.h"
#include "games/help/card_dots.h"
#include "games/help/pointing_hand.h"
#include "games/pick_cards.h"
#include "games/play_fixture.h"
#include "support/reference_image.h"

namespace {

using games_tests::PlayedLevel;
using games_tests::shippedGame;

// One row of the table of games. The name ends up in the test's name and in the file names of its
// reference pictures; level and game choose the shipped record, and an empty widen plays that
// record unchanged.
struct HelpedGame {
    const char* name;
    int level;
    int game;
    // More choices than the shipped record, so that three wrong picks leave the right card and another.
    std::function<void(content::GameRecord&)> widen;
    bool keepsReference = false;  // the screens of two and three wrong picks are kept as reference pictures
};

// GoogleTest finds this by the argument's type and prints the name in its messages; without it a
// row would be shown as raw bytes.
void PrintTo(const HelpedGame& helped, std::ostream* out) { *out << helped.name; }

// The hand's fingertip, up and to the left in its picture, touches the card (on a picture card it rests on
// the card's corner, leaving the things in sight).
bool fingertipOn(const engine::Bounds& hand, const engine::Bounds& card) {
    constexpr double corner = 6;
    // The tip is a fixed share of the hand's box: for a hand from 0 to 100 both ways it lies at
    // 17, 12. With the margin of 6, a card whose left edge is at 20 still counts as touched from
    // 14 on.
    engine::Point tip{hand.xMin + 0.17 * (hand.xMax - hand.xMin), hand.yMin + 0.12 * (hand.yMax - hand.yMin)};
    return tip.x >= card.xMin - corner && tip.x <= card.xMax + corner && tip.y >= card.yMin - corner && tip.y <= card.yMax + corner;
}

// Changes only the block that the record has, so one function serves every kind. Three wrong picks
// out of five choices leave the right card and one wrong one.
void fiveChoices(content::GameRecord& record) {
    if (record.questions) record.questions->numChoices = 5;
    if (record.equations) record.equations->numChoices = 5;
    if (record.sequence) record.sequence->numChoices = content::NumberOrRandom::number(5);
    // Raises a narrow answer range to 3 and leaves a wider one alone: 2 becomes 3, 5 stays 5.
    record.cards.answerRange = std::max(record.cards.answerRange, 3);
}

class Help : public testing::TestWithParam<HelpedGame> {
protected:
    PlayedLevel played{core::Store::googlePlay};

    core::Game& game() { return played.game(); }

    void start() {
        auto record = shippedGame(game(), GetParam().level, GetParam().game);
        if (GetParam().widen) GetParam().widen(record);
        played.play(GetParam().level, {record, record});
        const auto& cards = game().cardGame.cards;
        // The open gate alone is not enough: the cards must have been dealt and the first must
        // have its touch listener, or the first pick would be lost.
        ASSERT_TRUE(played.stepUntil([&] {
            return !cards.empty() && game().screenState.buttonsActive && cards.front()->object && cards.front()->object->touchListener();
        })) << "the game never took picks";
        played.scenario().stepMs(500);
    }
    // A wrong card is touched; returns when the board takes picks again and has settled.
    double pickWrong() {
        auto wrong = games_tests::wrongCardOf(game());
        EXPECT_TRUE(wrong) << "a wrong card is left";
        // The expectation does not end the function, so this return keeps a null card from being
        // touched.
        if (!wrong) return played.now();
        // The time returned is that of the touch, not of the settled board, so that a caller can
        // ask for everything heard as a result of the pick.
        double at = played.touch(wrong);
        // One frame lets the touch take effect, so that the wait below sees the gate reopen and
        // not the state from before the touch.
        played.scenario().stepFrames(1);
        EXPECT_TRUE(played.stepUntil([&] { return game().screenState.buttonsActive; }, 3000)) << "picks again";
        played.scenario().stepMs(300);
        return at;
    }
    void picture(const std::string& what) {
        if (!GetParam().keepsReference) return;
        EXPECT_TRUE(testing_support::matchesReference(played.scenario(), "help_" + std::string(GetParam().name) + "_" + what));
    }
    // Number cards from 1 to 10 that are on screen and carry no visible cross, which leaves out
    // cards already picked wrongly. On a board of pictures the list is empty and loops over it
    // check nothing.
    std::vector<core::CardRef> numberCardsInPlay() {
        std::vector<core::CardRef> found;
        for (const auto& card : game().cardGame.cards)
            if (card->textGroup && card->id >= 1 && card->id <= 10 && card->object && card->object->isShownOnScreen() &&
                !(card->xImage && card->xImage->alpha != 0))
                found.push_back(card);
        return found;
    }
    // Sounds on the instruction channel from the given time on, that moment included, in the order
    // they are recorded.
    std::vector<std::string> instructionSince(double from) {
        std::vector<std::string> heard;
        for (const auto& entry : played.plays(content::channel::instruction))
            if (entry.time >= from) heard.push_back(entry.sound);
        return heard;
    }
    std::string numberWord(int n) { return game().sounds.gameNumSounds[n]->path; }
    bool countsThings() {
        // The mode is checked first, so the question options are read only in a question game.
        if (game().options.gameplayMode() != core::GameplayMode::question) return false;
        auto ask = game().options.question().ask();
        return ask == core::Ask::howMany || ask == core::Ask::applesToMake || ask == core::Ask::applesToTakeAway;
    }
};

TEST_P(Help, TwoWrongPicksShowTheHelpAndThreeBringTheHand) {
    start();
    double first = pickWrong();
    for (const auto& card : numberCardsInPlay())
        EXPECT_FALSE(card->textGroup->findByName(games::cardDotsName)) << "one wrong pick is only a wrong pick";
    EXPECT_TRUE(engine::shownObjectsNamed(game().rt.stage(), games::helpHandName).empty()) << "nor does it bring the hand";

    double second = pickWrong();
    ASSERT_GT(second, first);
    for (const auto& card : numberCardsInPlay()) {
        auto dots = card->textGroup->findByName(games::cardDotsName);
        EXPECT_TRUE(dots && dots->isShownOnScreen()) << "card " << card->id << " shows its dots";
    }
    if (game().options.gameplayMode() == core::GameplayMode::equation) {
        ASSERT_FALSE(game().cardGame.dots.empty()) << "the equation shows its dot strips";
        EXPECT_TRUE(game().cardGame.dots.front()->isShownOnScreen());
    }
    // The reference picture is taken at a fixed delay after the board has settled, so a change to
    // these steps changes what the picture shows.
    played.scenario().stepMs(600);
    picture("two");
    played.scenario().stepMs(3000);
    auto heard = instructionSince(second);
    if (countsThings()) {
        int things = static_cast<int>(game().choices.pictures.howManyImages.size());
        // The things are counted by group size: with groups of 5 the first two words are those for
        // 5 and 10. A group size of 0 counts by ones.
        int step = std::max(1, game().options.question().groupSkip);
        // Must stop the test here, because the loop below reads the first two entries.
        ASSERT_GE(heard.size(), 2u) << "the things are counted aloud";
        for (int n = 1; n <= std::min(2, things); ++n) EXPECT_EQ(heard[static_cast<std::size_t>(n - 1)], numberWord(n * step));
    } else {
        EXPECT_FALSE(heard.empty()) << "the problem is heard again";
    }

    pickWrong();
    // The counting game's own hand already shows the way on a touch device: one hand, whichever it is.
    auto hands = engine::shownObjectsNamed(game().rt.stage(), games::helpHandName);
    // Both kinds of hand go into one list, so the check fails if the help hand and the counting
    // hand show together as well as if neither does.
    for (const auto& cursor : engine::shownObjectsNamed(game().rt.stage(), "cursor")) hands.push_back(cursor);
    ASSERT_EQ(hands.size(), 1u) << "one hand points";
    auto right = games_tests::rightCardOf(game());
    ASSERT_TRUE(right);
    EXPECT_TRUE(fingertipOn(hands.front()->contentBounds(), right->object->contentBounds())) << "on the right card";
    picture("three");
}

// The problem heard again is a voice of the game: leaving the game, as soon as the game lets the child
// leave after the second wrong pick, silences it for good.
TEST_P(Help, WhatIsHeardAgainIsNeverHeardAfterBack) {
    start();
    pickWrong();
    // The second wrong pick is made by hand instead of with pickWrong(), which would wait a
    // further 300 ms after the gate reopens. Here the game is to be left at the first moment it
    // allows.
    auto wrong = games_tests::wrongCardOf(game());
    ASSERT_TRUE(wrong);
    played.touch(wrong);
    played.scenario().stepFrames(2);
    ASSERT_TRUE(played.stepUntil([&] { return game().screenState.buttonsActive; }, 3000));
    // Taken before the tap and set one frame ahead, to the frame in which the tap is handled. The
    // last check allows one more frame, then 6 seconds of stepping give any voice still waiting
    // the time to be heard.
    double left = played.now() + engine::Runtime::frameMs;
    ASSERT_TRUE(played.scenario().tapNamed("back").missed.empty());
    played.scenario().stepFrames(1);
    ASSERT_NE(game().screenState.currentState, core::Screen::game) << "the child left the game";
    played.scenario().stepMs(6000);
    EXPECT_EQ(instructionSince(left + engine::Runtime::frameMs), std::vector<std::string>{});
}

// On a remote device the child steers the hand: from the third wrong pick it comes back on the right card.
TEST(HelpOnARemote, TheThirdWrongPickBringsTheChildsOwnHandToTheRightCard) {
    for (auto store : {core::Store::ouya, core::Store::amazonFireTV}) {
        SCOPED_TRACE(games_tests::testNameOf(store));
        PlayedLevel played(store);
        auto& game = played.game();
        auto record = shippedGame(game, 10, 8);
        fiveChoices(record);
        played.play(10, {record, record});
        for (int pick = 1; pick <= 3; ++pick) {
            // After a wrong pick the hand is away for a time, so both the gate and the visible
            // hand are awaited before steering.
            ASSERT_TRUE(played.stepUntil([&] { return game.screenState.buttonsActive && game.cursorState.cursor->alpha > 0; }));
            played.scenario().stepMs(200);
            auto wrong = games_tests::wrongCardOf(game);
            ASSERT_TRUE(wrong);
            while (game.cursorState.targetCard != wrong) {
                auto before = game.cursorState.targetCard;
                played.press("right");
                // Also ends the loop: if the hand stopped at the end of the row, the target would
                // stay the same and the loop would never finish.
                ASSERT_NE(game.cursorState.targetCard, before) << "the hand moves along the row";
            }
            played.press("buttonA");
            played.scenario().stepFrames(1);
            ASSERT_FALSE(game.cardGame.correctAnswer);
        }
        ASSERT_TRUE(played.stepUntil([&] { return game.screenState.buttonsActive && game.cursorState.cursor->alpha > 0; }));
        played.scenario().stepFrames(2);
        auto right = games_tests::rightCardOf(game);
        ASSERT_TRUE(right && game.cursorState.targetCard);
        EXPECT_EQ(game.cursorState.targetCard->id, right->id) << "the hand stands on the right card";
        EXPECT_TRUE(engine::shownObjectsNamed(game.rt.stage(), games::helpHandName).empty()) << "one hand is enough";
    }
}

// With every face up a matching board's wrong picks are its wrong pairs: from the third, once a pair's first
// card is up, the hand points at its partner. Face down, a wrong pair is how the child finds the faces, and
// the game does not step in.
TEST(HelpAtMatching, TheThirdWrongPairWithTheFacesUpBringsTheHandToThePartnerOfTheNextFirstCard) {
    // Two shipped games, one with the faces up and one face down; the record itself says which,
    // and the expected results follow from that.
    for (auto [level, number] : {std::pair{2, 1}, std::pair{2, 3}}) {
        PlayedLevel played(core::Store::googlePlay);
        auto& game = played.game();
        auto record = shippedGame(game, level, number);
        played.play(level, {record, record});
        bool facesUp = record.matching->showMe;
        SCOPED_TRACE(facesUp ? "show-me" : "traditional");
        const auto& cards = game.cardGame.cards;
        auto takesTouches = [&](const core::CardRef& card) {
            return card->object && card->object->touchListener() && !card->removing && card->object->alpha != 0;
        };
        // Ready means that no card of a pair is still chosen and that every card takes touches
        // again. The check for an empty board is needed because all_of is true for an empty list.
        auto untilPickable = [&] {
            return played.stepUntil([&] {
                return game.screenState.buttonsActive && game.kindState.matching().chosen.empty() && !cards.empty() &&
                       std::all_of(cards.begin(), cards.end(), takesTouches);
            });
        };
        ASSERT_TRUE(untilPickable());
        for (int pair = 1; pair <= 3; ++pair) {
            auto first = cards[0];
            auto other = *std::find_if(cards.begin() + 1, cards.end(), [&](const auto& c) { return c->pair != first->pair; });
            played.touch(first);
            played.scenario().stepMs(400);
            // Holds in the third round too: when its first card is touched only two wrong pairs
            // have been made.
            EXPECT_TRUE(engine::shownObjectsNamed(game.rt.stage(), games::helpHandName).empty()) << "wrong pair " << pair;
            played.touch(other);
            played.scenario().stepMs(400);
            ASSERT_TRUE(untilPickable()) << "the wrong pair " << pair << " turns back";
        }
        EXPECT_EQ(game.kindState.tries.wrongPicks, facesUp ? 3 : 0);
        auto first = cards[0];
        played.touch(first);
        played.scenario().stepMs(400);
        auto hands = engine::shownObjectsNamed(game.rt.stage(), games::helpHandName);
        if (!facesUp) {
            EXPECT_TRUE(hands.empty());
            continue;
        }
        ASSERT_EQ(hands.size(), 1u) << "the hand points once a first card is up";
        // The search starts after the first card, which would otherwise be found as its own
        // partner.
        auto partner = *std::find_if(cards.begin() + 1, cards.end(), [&](const auto& c) { return c->pair == first->pair; });
        EXPECT_TRUE(fingertipOn(hands.front()->contentBounds(), partner->object->contentBounds())) << "at the first card's partner";
    }
}

// Twelve games run through both Help tests, 24 in all. Three of them keep reference pictures, two
// each. The lambda names each test after its row, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    EveryKindWithWrongPicks, Help,
    testing::Values(HelpedGame{"counting", 1, 7, nullptr, true}, HelpedGame{"howMany", 1, 11, fiveChoices, true},
                    HelpedGame{"howManyInGroups", 12, 3, fiveChoices}, HelpedGame{"apples", 8, 11, fiveChoices},
                    HelpedGame{"mostOrLeast", 10, 8, fiveChoices}, HelpedGame{"firstOrLast", 14, 13, nullptr},
                    HelpedGame{"whichShape", 2, 8, fiveChoices}, HelpedGame{"howManyAre", 14, 7, fiveChoices},
                    HelpedGame{"equation", 10, 2, fiveChoices, true}, HelpedGame{"equationWithDots", 10, 3, fiveChoices},
                    HelpedGame{"sequence", 4, 2, fiveChoices}, HelpedGame{"pictureSequence", 4, 5, fiveChoices}),
    [](const testing::TestParamInfo<HelpedGame>& info) { return std::string(info.param.name); });

}  // namespace
