/*
 * Deals matching boards through the fixture's deal() and checks what lands on the table: card
 * positions and stacking, scale and centring, the card back, the names drawn from a range, and the
 * sound and picture behind each card. The tests read the outcome back from game(), mostly from
 * cardGame.cards and the matching part of kindState. The category test and the shipped-record test
 * share one helper that inspects a finished board. The shipped-record test does not use deal(): it
 * sets level, options, kind state, scale and card group itself, in that order, before dealing.
 */
#include <map>
#include <set>

#include "content/records.h"
#include "content/set_options.h"
#include "games/board_fixture.h"

namespace {

// Rows and columns count distinct coordinates, not a filled grid: layout 2 has four cards but
// three heights and three x positions, because cards 1 and 2 share a height and cards 3 and 4
// share an x.
struct LayoutShape {
    int layout;
    int cards;
    int rows;     // distinct heights
    int columns;  // distinct x positions
};

class MatchingDeal : public testing_support::BoardTest {
protected:
    void SetUp() override { startOn(core::Store::iTunes); }

    // Every picture is dealt twice per pair number, each card speaks, and its picture exists.
    void expectSoundBoard(const std::string& where) {
        std::map<int, int> perPair;
        for (const auto& c : game().cardGame.cards) {
            // A failed ASSERT returns from this helper only, so the calling loop goes on with its
            // next board.
            ASSERT_TRUE(c && c->object) << where;
            ++perPair[c->pair];
            EXPECT_TRUE(c->sound) << where << ": " << c->name << " is silent";
            EXPECT_TRUE(game().rt.files().readResource(games::faceImage(*c)).has_value()) << where << ": " << c->name;
            // The face flag is still down straight after a deal, in show-me mode too, which the
            // category test uses.
            EXPECT_FALSE(c->face) << where;
        }
        EXPECT_EQ(static_cast<int>(perPair.size()), game().kindState.matching().totalPairs) << where;
        for (const auto& [pair, count] : perPair) EXPECT_EQ(count, 2) << where << " pair " << pair;
        EXPECT_TRUE(game().kindState.matching().cardImages.empty());
    }
};

TEST_F(MatchingDeal, TheSeventeenLayoutsDealTheirCardsInTheirShape) {
    const std::vector<LayoutShape> shapes{
        {1, 4, 2, 2},  {2, 4, 3, 3},  {3, 4, 1, 4},  {4, 4, 2, 4},   {5, 6, 2, 3},   {6, 6, 3, 5},
        {7, 6, 3, 3},  {8, 6, 3, 4},  {9, 8, 2, 4},  {10, 8, 4, 4},  {11, 8, 3, 5},  {12, 8, 3, 4},
        {13, 10, 3, 7}, {14, 10, 2, 5}, {15, 10, 3, 4}, {16, 10, 3, 5}, {17, 10, 3, 6}};
    for (const auto& shape : shapes) {
        deal(shape.layout);
        // Layouts are looked up by their own number, but the slots inside one count from 0 while
        // card ids count from 1, hence the s - 1 below.
        const auto& slots = game().content->tables.matchingLayouts[shape.layout];
        ASSERT_EQ(static_cast<int>(game().cardGame.cards.size()), shape.cards) << shape.layout;
        // The sets compare doubles exactly, so two cards count as one row or column only when
        // their coordinates are equal to the last bit.
        std::set<double> ys, xs;
        for (int s = 1; s <= shape.cards; ++s) {
            auto c = cardAt(s);
            EXPECT_EQ(c->id, s);
            EXPECT_EQ(c->object->x, slots[static_cast<std::size_t>(s - 1)].x);
            EXPECT_EQ(c->object->y, slots[static_cast<std::size_t>(s - 1)].y);
            EXPECT_EQ(c->initY, c->object->y);
            ys.insert(c->object->y);
            xs.insert(c->object->x);
        }
        EXPECT_EQ(static_cast<int>(ys.size()), shape.rows) << shape.layout;
        EXPECT_EQ(static_cast<int>(xs.size()), shape.columns) << shape.layout;
        // Slot 1 is dealt last, so it lies on top.
        EXPECT_EQ(game().layers.cardGroup->children().back(), cardAt(1)->object.shared());
    }
    deal(2);
    EXPECT_EQ(cardAt(3)->object->x, cardAt(4)->object->x);
    EXPECT_LT(cardAt(3)->object->x, cardAt(1)->object->x);
    EXPECT_EQ(cardAt(1)->object->y, cardAt(2)->object->y);
    EXPECT_LT(cardAt(3)->object->y, cardAt(1)->object->y);
    EXPECT_GT(cardAt(4)->object->y, cardAt(1)->object->y);
}

TEST_F(MatchingDeal, TheBoardIsScaledAndCentredOnTheScreenWithTheNextCardBack) {
    game().tunables.scaleCards = 0.8;
    deal(9);
    auto bounds = game().layers.cardGroup->contentBounds();
    EXPECT_NEAR(bounds.center().x, game().screen.halfW, 1e-9);
    EXPECT_NEAR(bounds.center().y, game().screen.halfH, 1e-9);
    // The unscaled width is 340 - 85 + 69 = 324, so the scaled group must measure 259.2.
    EXPECT_NEAR(bounds.width(), (340 - 85 + 69) * 0.8, 1e-9);
    EXPECT_EQ(game().cardGame.currentBack, 2);
    // The design index is not the number in the file name: index 2 shows cardBG1.png, and the next
    // deal shows cardBG6.png.
    EXPECT_EQ(dynamic_cast<engine::Image&>(*cardAt(1)->object).path(), "Images/cardBG1.png");
    deal(9);
    EXPECT_EQ(dynamic_cast<engine::Image&>(*cardAt(1)->object).path(), "Images/cardBG6.png");
    game().cardGame.currentBack = 6;
    deal(1);
    EXPECT_EQ(game().cardGame.currentBack, 1) << "the designs wrap from 6 to 1";
}

TEST_F(MatchingDeal, ConsecutiveNumbersStartAtTheRangeStartAndDrawnOnesAreDistinctAndNotZero) {
    // Layout 5 holds six cards, so three pairs take 3, 4 and 5 from the range 3 to 10.
    deal(5, core::GameplayMode::traditionalMatching, 1, 3, 10, false);
    std::map<int, std::string> byPair;
    for (const auto& c : game().cardGame.cards) byPair[c->pair] = c->name;
    EXPECT_EQ(byPair, (std::map<int, std::string>{{1, "three"}, {2, "four"}, {3, "five"}}));

    // Drawing is random, hence the rounds. Layout 13 needs five pairs and the range 0 to 5 without
    // zero offers exactly five numbers, so a repeated number would leave the set one name short.
    for (int round = 0; round < 20; ++round) {
        deal(13, core::GameplayMode::traditionalMatching, 4, 0, 5, true);
        std::set<std::string> names;
        for (const auto& c : game().cardGame.cards) names.insert(c->name);
        EXPECT_EQ(names, (std::set<std::string>{"dotsOne", "dotsTwo", "dotsThree", "dotsFour", "dotsFive"}));
    }
}

TEST_F(MatchingDeal, EveryCategoryDealsSoundPairsAndTheHeartAlwaysMeetsItsPillow) {
    // Maps each category to the last number of the range dealt from it; even the shortest, 8,
    // covers the five pairs of layout 14.
    const std::map<int, int> lengths{{1, 100}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10},
                                     {8, 10},  {9, 8},  {10, 8}, {11, 8}, {12, 8}, {13, 8}, {14, 23}};
    for (const auto& [category, length] : lengths) {
        for (int round = 0; round < 5; ++round) {
            deal(14, core::GameplayMode::showMeMatching, category, 1, length, true);
            expectSoundBoard("category " + std::to_string(category));
        }
    }
    for (int round = 0; round < 20; ++round) {
        deal(1, core::GameplayMode::traditionalMatching, 7, 7, 8, false);
        // A multiset keeps duplicates, so a second heart on the board would show up in the count.
        std::multiset<std::string> names;
        for (const auto& c : game().cardGame.cards) names.insert(c->name);
        EXPECT_EQ(names.count("heart"), 1u);
        EXPECT_EQ(names.count("heartPillow"), 1u);
        EXPECT_EQ(names.count("heartLollipop"), 0u);
    }
    deal(1, core::GameplayMode::traditionalMatching, 12, 1, 2, false);
    std::set<std::string> words;
    for (const auto& c : game().cardGame.cards) words.insert(c->name);
    EXPECT_EQ(words, (std::set<std::string>{"blue", "blueWord", "red", "redWord"}));
    deal(1, core::GameplayMode::traditionalMatching, 4, 3, 4, false);
    for (const auto& c : game().cardGame.cards)
        EXPECT_EQ(c->sound->path, c->name == "dotsThree" ? "Audio/three.mp3" : "Audio/four.mp3") << "a dot card says its number";
}

TEST_F(MatchingDeal, EveryShippedMatchingRecordDealsWithoutFault) {
    int dealt = 0;
    for (int level = 1; level <= 14; ++level) {
        const auto* games = game().content->levelGames(level);
        ASSERT_NE(games, nullptr);
        for (int n = 1; n <= games->count(); ++n) {
            if (games->game(n).gameType != content::GameKind::matching) continue;
            // The order matters: level and curGame select the record before setOptions runs, and
            // the kind state and scale are then read from the resulting options.
            game().levelRun.level = level;
            game().levelRun.curGame = n;
            content::setOptions(game());
            game().kindState = core::KindState::of(game().options.gameplayMode());
            game().tunables.scaleCards = game().options.cardOptions->scale;
            freshCardGroup();
            games::dealMatchingBoard(game());
            expectSoundBoard("level " + std::to_string(level) + " game " + std::to_string(n));
            ++dealt;
        }
    }
    // Without this count the test would pass even if no record were of the matching kind.
    EXPECT_GT(dealt, 0);
    EXPECT_FALSE(scenario->logged("cannot deal"));
}

}  // namespace
