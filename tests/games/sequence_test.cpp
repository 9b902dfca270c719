/*
 * Checks how a sequence row is filled, where its blank may fall and which cards are offered, first
 * on plain functions and then in a running game. A shape gives a row, a place in it is blanked,
 * and the answer list starts with the right value; many draws from seeded generators test these
 * rules. The last test plays one record from a wrong pick to the win and times the stages after
 * the right pick.
 */
#include <set>

#include "games/choice_fixture.h"
#include "games/choices/choice_row.h"
#include "games/sequence/sequence_row.h"

namespace {

TEST(SequenceRow, NumbersCountOnAndARandomBlankAvoidsTheFirstStepAndTheLastPlace) {
    games::SequenceShape shape{.numbers = true, .startNumber = 3, .skip = 2, .imageCount = 6};
    EXPECT_EQ(games::rowValues(shape, {}), (std::vector<int>{3, 5, 7, 9, 11, 13}));
    engine::Random random(5);
    std::set<int> places;
    // Places count from 1, so a row of six may lose its 3rd, 4th or 5th value. The exact
    // comparison of sets fails both if another place is drawn and if one of the three is missed in
    // 500 draws.
    for (int i = 0; i < 500; ++i) places.insert(games::randomBlankLocation(random, shape));
    EXPECT_EQ(places, (std::set<int>{3, 4, 5}));
    for (int i = 0; i < 200; ++i) {
        auto answers = games::sequenceAnswers(random, shape, {}, 9, 3, 2);
        EXPECT_EQ(answers.front(), 9);
        EXPECT_EQ(std::set<int>(answers.begin(), answers.end()).size(), 3u);
        for (int v : answers) EXPECT_LE(std::abs(v - 9), 2);
    }
}

TEST(SequenceRow, APictureUnitRepeatsAndItsPicturesComeFirstAmongTheAnswers) {
    // Seven places hold the unit twice and its first picture once more. One whole unit stays
    // readable, so the blank falls on 4, 5 or 6 and not on the last place.
    games::SequenceShape shape{.numbers = false, .patternLength = 3, .imageCount = 7};
    engine::Random random(11);
    std::set<int> blanks;
    for (int i = 0; i < 200; ++i) {
        auto unit = games::drawUnit(random, shape);
        ASSERT_EQ(std::set<int>(unit.begin(), unit.end()).size(), 3u);
        auto row = games::rowValues(shape, unit);
        EXPECT_EQ(row, (std::vector<int>{unit[0], unit[1], unit[2], unit[0], unit[1], unit[2], unit[0]}));
        auto answers = games::sequenceAnswers(random, shape, unit, unit[1], 4, 2);
        ASSERT_EQ(answers.size(), 4u);
        EXPECT_EQ(answers.front(), unit[1]);
        EXPECT_EQ(std::set<int>(answers.begin(), answers.begin() + 3), std::set<int>(unit.begin(), unit.end()));
        EXPECT_EQ(std::count(unit.begin(), unit.end(), answers[3]), 0) << "the fourth card is another picture";
        blanks.insert(games::randomBlankLocation(random, shape));
    }
    EXPECT_EQ(blanks, (std::set<int>{4, 5, 6}));
}

class Sequence : public testing_support::ChoiceGameTest {};

TEST_F(Sequence, AWrongCardFallsAndTheRightOneLandsOnTheBlank) {
    startOn(core::Store::googlePlay, {});
    auto record = game().content->levelGames(4)->games.at(4);  // pictures, unit of 3, blank at the last place
    startOn(core::Store::googlePlay, {record});
    startLevel();
    const auto& state = game().kindState.sequence();
    ASSERT_EQ(state.location, 7);
    core::CardRef right, wrong;
    // The conditional chooses which variable to assign, so wrong ends as the last card whose id
    // differs from the answer.
    for (const auto& c : game().cardGame.cards) (c->id == state.sequenceAnswer ? right : wrong) = c;
    ASSERT_TRUE(right && wrong);
    touch(wrong);
    EXPECT_FALSE(game().cardGame.correctAnswer);
    ASSERT_TRUE(stepUntil([&] { return game().screenState.buttonsActive; }, 1500));
    EXPECT_EQ(game().choices.row, 2);
    double pickedAt = now() + engine::Runtime::frameMs;
    touch(right);
    auto blank = game().choices.pictures.howManyImages.back();
    ASSERT_TRUE(stepUntil([&] { return blank->alpha == 0; }, 1000));
    EXPECT_NEAR(now() - pickedAt, 500, 20);
    // Location 7 counts from 1, which makes it index 6 here.
    auto hidden = game().choices.pictures.howManyImages.at(6)->localToContent({0, 0});
    EXPECT_NEAR(right->object->x, games::layoutToGroup(game(), {hidden.x - 5, 0}).x, 1e-6) << "it lands on the hidden place";
    EXPECT_NEAR(right->object->localToContent({0, 0}).x, hidden.x, 10);
    ASSERT_TRUE(stepUntil([&] { return !game().levelRun.countTime; }, 1500));
    EXPECT_NEAR(now() - pickedAt, 1500, 20) << "the win step comes a second after the landing";
}

}  // namespace
