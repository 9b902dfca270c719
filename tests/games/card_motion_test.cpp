/*
 * Checks in game time how the cards of a matching board turn, wiggle, float, give hints and answer
 * the peek button. The fixture deals layout 5, which has six cards, and collects in `tapped` the
 * ids handed to the attachTap hook. Tests call the games functions directly and then step the
 * scenario to just before and just after a delay. A turn puts a new picture in card->object, so a
 * test that steps across a turn must fetch the object through the card again.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "content/channels.h"
#include "games/cards/card_float.h"
#include "games/cards/card_hints.h"
#include "games/cards/card_turn.h"
#include "games/cards/peek_button.h"
#include "games/board_fixture.h"

namespace {

using games::CardSide;

// The cast is to a reference, so an object that is not an image throws instead of giving a null
// pointer.
std::string pathOf(const core::CardRef& card) { return dynamic_cast<engine::Image&>(*card->object).path(); }

class CardMotion : public testing_support::BoardTest {
protected:
    void SetUp() override {
        startOn(core::Store::iTunes);
        deal(5);
        // Set after the deal, because dealing replaces cardGame with a fresh state that carries
        // over just the card backs. A test that deals again loses this hook.
        game().cardGame.attachTap = [this](const core::CardRef& card) { tapped.push_back(card->id); };
    }
    int facesUp() {
        return static_cast<int>(std::count_if(game().cardGame.cards.begin(), game().cardGame.cards.end(),
                                              [](const core::CardRef& c) { return c->face; }));
    }
    int hops() { return static_cast<int>(scenario->journalOf(engine::AudioJournalEntry::Action::play, content::channel::hop).size()); }
    std::vector<int> tapped;
};

TEST_F(CardMotion, ATurnReplacesThePictureInTheSameSlotAboveTheOtherCards) {
    auto card = cardAt(2);
    auto before = card->object;
    double x = before->x, y = before->y;
    games::turnCard(game(), card, CardSide::face, true);
    scenario->stepFrames(2);
    // Two frames are still in the first half of the turn, where the old picture gets narrower; the
    // swap comes within the next 50 ms.
    EXPECT_EQ(card->object, before) << "the first half narrows the old picture";
    EXPECT_LT(before->xScale, 1);
    scenario->stepMs(50);
    ASSERT_NE(card->object, before);
    EXPECT_FALSE(before.alive());
    // Slots count from 1 and the vector from 0, so slot 2 is cards[1].
    EXPECT_EQ(game().cardGame.cards[1], card);
    EXPECT_EQ(pathOf(card), games::faceImage(*card));
    EXPECT_TRUE(card->face);
    EXPECT_EQ(card->object->x, x);
    EXPECT_EQ(card->object->y, y);
    // The last child is drawn on top of its siblings, which puts the new picture above the other
    // cards.
    EXPECT_EQ(game().layers.cardGroup->children().back(), card->object.shared());
    EXPECT_EQ(tapped, std::vector<int>{2});
    scenario->stepMs(60);
    EXPECT_DOUBLE_EQ(card->object->xScale, 1);

    games::turnCard(game(), card, CardSide::back, false);
    scenario->stepMs(120);
    EXPECT_FALSE(card->face);
    EXPECT_EQ(pathOf(card), games::backImage(game()));
    EXPECT_EQ(tapped, std::vector<int>{2}) << "an untappable turn gives no tap";
}

TEST_F(CardMotion, TheWiggleSwingsThroughItsDampedAnglesAndIsUprightAt700Ms) {
    auto card = cardAt(3);
    double start = game().rt.now();
    games::startWiggle(game(), card, 700);
    std::vector<double> turningPoints;
    // The first swing goes to negative angles, hence the starting direction of -1.
    double previous = 0, direction = -1;
    double uprightAt = -1;
    while (game().rt.now() - start < 800) {
        scenario->stepFrames(1);
        double r = card->object->rotation;
        // The card also passes through 0 between swings, so the search for the final upright
        // position begins only after 650 ms.
        if (uprightAt < 0 && game().rt.now() - start > 650 && r == 0) uprightAt = game().rt.now() - start;
        // A step against the current direction means the previous frame was the extreme. With -28,
        // -29, -27 the last step is +2, times -1 is negative, so -29 is recorded and the direction
        // flips.
        if ((r - previous) * direction < 0) {
            turningPoints.push_back(previous);
            direction = -direction;
        }
        previous = r;
    }
    ASSERT_GE(turningPoints.size(), 4u);
    // Angles are sampled once a frame and can miss the true peak, hence the tolerance of 1.5
    // degrees.
    EXPECT_NEAR(turningPoints[0], -29, 1.5);
    EXPECT_NEAR(turningPoints[1], 16, 1.5);
    EXPECT_NEAR(turningPoints[2], -9, 1.5);
    EXPECT_NEAR(turningPoints[3], 5, 1.5);
    EXPECT_GT(uprightAt, 700);
    EXPECT_LT(uprightAt, 700 + 2 * engine::Runtime::frameMs);
    EXPECT_EQ(card->object->rotation, 0);
}

TEST_F(CardMotion, TheFloatBobsFiveUnitsAroundTheRestHeightAndStopsWithTheLastFloater) {
    auto card = cardAt(1);
    games::startFloating(game(), 1);
    // Both extremes start at the rest height, so the two checks below measure the swing to either
    // side of it separately.
    double low = card->initY, high = card->initY;
    for (int frame = 0; frame < 200; ++frame) {
        scenario->stepFrames(1);
        low = std::min(low, card->object->y);
        high = std::max(high, card->object->y);
    }
    EXPECT_NEAR(high - card->initY, 5, 0.05);
    EXPECT_NEAR(card->initY - low, 5, 0.05);
    EXPECT_NE(card->object->rotation, 0);
    games::stopFloating(game(), 1);
    double y = card->object->y;
    scenario->stepFrames(5);
    EXPECT_EQ(card->object->y, y);
    // Card 1 was the only floater, so stopping it must also end the shared float.
    EXPECT_FALSE(game().cardGame.cardFloat);
}

TEST_F(CardMotion, CardsThatDoNotMoveStayExactlyStillWhileACornerCardWigglesFloatsOrTurns) {
    const std::pair<std::string, std::function<void(const core::CardRef&)>> motions[] = {
        {"wiggle", [this](const core::CardRef& card) { games::startWiggle(game(), card, 700); }},
        {"float", [this](const core::CardRef& card) { games::startFloating(game(), card->id); }},
        {"turn", [this](const core::CardRef& card) { games::turnCard(game(), card, CardSide::face, false); }},
    };
    for (const auto& [name, move] : motions) {
        // A new board for each motion, so that the previous one cannot still be moving a card.
        deal(5);
        // The top-left card: its motion reaches past the board's edge.
        auto corner = *std::min_element(game().cardGame.cards.begin(), game().cardGame.cards.end(), [](const auto& a, const auto& b) {
            auto ba = a->object->contentBounds(), bb = b->object->contentBounds();
            return ba.xMin + ba.yMin < bb.xMin + bb.yMin;
        });
        // Taken before the motion starts and compared without tolerance: a shift of any size in
        // another card's bounds fails.
        auto still = testing_support::cardPlacesBut(game(), corner->id);
        move(corner);
        for (int frame = 0; frame < 40; ++frame) {
            scenario->stepFrames(1);
            ASSERT_EQ(testing_support::cardPlacesBut(game(), corner->id), still) << name << ", frame " << frame;
        }
    }
}

TEST_F(CardMotion, HintsNeverPickThePreviousHintCardNorAPickedOrGoneCard) {
    // With slots 3 to 6 invisible, just cards 1 and 2 can be hinted. 3 - hints[0] is then the
    // other one, so the expected row is 1, 2, 1, 2, 1, 2 or the same starting with 2.
    for (int slot = 3; slot <= 6; ++slot) cardAt(slot)->object->alpha = 0;
    game().kindState.matching().chosen = {};
    std::vector<int> hints;
    for (int i = 0; i < 6; ++i) hints.push_back(games::chooseHintCard(game()));
    EXPECT_EQ(hints, (std::vector<int>{hints[0], 3 - hints[0], hints[0], 3 - hints[0], hints[0], 3 - hints[0]}));
    game().kindState.matching().chosen = {1};
    // Forgetting the previous hint leaves the pick as the one thing that rules out card 1. The
    // next call finds card 1 picked and card 2 just hinted, and returns 0.
    game().drawMemory.prevWiggle = 0;
    EXPECT_EQ(games::chooseHintCard(game()), 2);
    EXPECT_EQ(games::chooseHintCard(game()), 0) << "no card qualifies: no hint";
}

TEST_F(CardMotion, TheHintCardTurnsBackAfterOneAndAHalfSecondsUnlessItWasPicked) {
    games::flipOne(game());
    int hint = game().kindState.matching().flipped;
    ASSERT_NE(hint, 0);
    scenario->stepMs(200);
    EXPECT_TRUE(cardAt(hint)->face);
    // 200 + 1400 ms is just past the 1500 ms after which the hint closes.
    scenario->stepMs(1400);
    EXPECT_FALSE(cardAt(hint)->face);
    EXPECT_EQ(game().kindState.matching().flipped, 0);

    games::flipOne(game());
    hint = game().kindState.matching().flipped;
    scenario->stepMs(200);
    // The pick comes while the turn-back is still pending, which must then leave the card open.
    game().kindState.matching().chosen = {hint};
    scenario->stepMs(1500);
    EXPECT_TRUE(cardAt(hint)->face) << "a picked hint card stays face up";
}

TEST_F(CardMotion, ThePeekShowsEveryFaceWhileHeldAndClosesThemOneAndAHalfSecondsAfterRelease) {
    games::peekPressed(game());
    EXPECT_EQ(hops(), 1);
    scenario->stepMs(3000);
    EXPECT_EQ(facesUp(), 6) << "held: the faces stay";
    games::peekReleased(game());
    // 1400 ms after the release the faces are still open; the 200 ms that follow cross the 1500 ms
    // limit.
    scenario->stepMs(1400);
    EXPECT_EQ(facesUp(), 6);
    scenario->stepMs(200);
    EXPECT_EQ(facesUp(), 0);
    EXPECT_FALSE(game().kindState.matching().showAllCards);
}

TEST_F(CardMotion, ASecondPeekBeforeTheFacesCloseTurnsNothingAndKeepsThemOpen) {
    games::peekPressed(game());
    scenario->stepMs(200);
    games::peekReleased(game());
    scenario->stepMs(1000);
    // A turn replaces the picture object, so unchanged addresses show that no card was turned. The
    // pointers are compared and never followed.
    std::vector<engine::DisplayObject*> pictures;
    for (const auto& c : game().cardGame.cards) pictures.push_back(c->object.get());
    games::peekPressed(game());
    scenario->stepMs(200);
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(cardAt(slot)->object.get(), pictures[slot - 1]) << slot;
    EXPECT_EQ(hops(), 1);
    // The first release is now 3200 ms ago, well beyond its 1500 ms, so open faces mean that its
    // closing no longer runs.
    scenario->stepMs(2000);
    EXPECT_EQ(facesUp(), 6) << "the first release's closing was cancelled";
    games::peekReleased(game());
    scenario->stepMs(1600);
    EXPECT_EQ(facesUp(), 0);
}

TEST_F(CardMotion, APeekDuringAHintTakesOverTheHintCardsTurnBack) {
    games::flipOne(game());
    int hint = game().kindState.matching().flipped;
    scenario->stepMs(500);
    games::peekPressed(game());
    // 2500 ms after the hint began, its own turn-back at 1500 ms would long have happened.
    scenario->stepMs(2000);
    EXPECT_TRUE(cardAt(hint)->face) << "the hint's own turn-back is cancelled";
    EXPECT_EQ(facesUp(), 6);
    // Picking the old hint card now leaves the peek's closing alone.
    game().kindState.matching().chosen = {hint};
    games::peekReleased(game());
    EXPECT_EQ(game().kindState.matching().flipped, 0);
    scenario->stepMs(1600);
    // The closing turns five cards back and passes over the picked one.
    EXPECT_EQ(facesUp(), 1);
    EXPECT_TRUE(cardAt(hint)->face);
}

TEST_F(CardMotion, FlipAllLeavesPickedFoundAndGoneCardsAlone) {
    // Three reasons to be left out, one card for each: picked, being removed, invisible. The other
    // three of the six turn.
    game().kindState.matching().chosen = {1};
    cardAt(2)->removing = true;
    cardAt(3)->object->alpha = 0;
    games::flipAll(game());
    scenario->stepMs(200);
    EXPECT_FALSE(cardAt(1)->face);
    EXPECT_FALSE(cardAt(2)->face);
    EXPECT_FALSE(cardAt(3)->face);
    EXPECT_EQ(facesUp(), 3);
    EXPECT_TRUE(tapped.empty() == false) << "traditional matching: the faces take the tap";
}

}  // namespace
