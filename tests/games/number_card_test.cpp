/*
 * Checks a number card in three parts: where its digits stand, which clip speaks it, and how the
 * finished picture is put together. The layout check works on plain strings, while the other two
 * first run a scenario until it is loaded, because they need a game to ask. The layout numbers
 * return in the last check, where the digits' shift decides where the text is centred.
 */
#include <gtest/gtest.h>

#include "core/look.h"
#include "games/cards/number_card.h"
#include "games/board_fixture.h"

namespace {

// One number as text, with the x expected for each digit, counted from the first at 0, and the
// sideways shift of the whole text.
struct DigitCase {
    std::string digits;
    std::vector<double> xs;
    double offsetX;
};

TEST(NumberCard, DigitsStandOneStepApartCloserBesideAOneAndALeadingOneShiftsLeft) {
    // Two digits stand 27 apart, three digits 20, and a step loses 3 for each one beside it: "23"
    // gives 27, "12" 24, "11" 21, and "100" gives 17 and then 20, so its digits are at 0, 17 and
    // 37. The shift is -3 when the text starts with a one but does not end with one, so "101"
    // stays at 0.
    const std::vector<DigitCase> cases{
        {"7", {0}, 0},          {"10", {0, 24}, -3},      {"11", {0, 21}, 0},       {"12", {0, 24}, -3},
        {"19", {0, 24}, -3},    {"23", {0, 27}, 0},       {"41", {0, 24}, 0},       {"100", {0, 17, 37}, -3},
        {"101", {0, 17, 34}, 0}, {"111", {0, 14, 28}, 0}, {"121", {0, 17, 34}, 0},  {"150", {0, 17, 37}, -3},
        {"99", {0, 27}, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(games::numberCardDigitXs(c.digits), c.xs) << c.digits;
        EXPECT_EQ(games::numberCardTextOffset(c.digits).x, c.offsetX) << c.digits;
        EXPECT_EQ(games::numberCardTextOffset(c.digits).y, 0) << c.digits;
    }
}

TEST(NumberCard, SpeaksZeroTheNumberWordsUpToOneHundredAndNothingAbove) {
    testing_support::Scenario scenario;
    testing_support::untilLoaded(scenario);
    auto& game = scenario.game();
    // A null sound becomes "silent", so a number without a word can be compared like the others.
    auto path = [&](int n) {
        auto sound = games::numberCardWord(game, n);
        return sound ? sound->path : std::string("silent");
    };
    EXPECT_EQ(path(0), "Audio/zero.mp3");
    EXPECT_EQ(path(1), "Audio/one.mp3");
    EXPECT_EQ(path(45), "Audio/fortyFive.mp3");
    EXPECT_EQ(path(100), "Audio/oneHundred.mp3");
    EXPECT_EQ(path(101), "silent");
}

TEST(NumberCard, IsTheBlankCardWithGreyDigitsAtTheCardScale) {
    testing_support::Scenario scenario;
    testing_support::untilLoaded(scenario);
    auto& game = scenario.game();
    auto group = game.rt.newGroup(game.rt.stage());
    auto card = games::dynamicNumberCard(game, *group, "12", 0.8);
    card->object->x = 100;
    card->object->y = 50;
    // The digits are in a group beside the card, not inside its picture, so they are placed after
    // the card has its position.
    games::dynamicNumberOffsets(*card);

    auto* blank = dynamic_cast<engine::Image*>(card->object.get());
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->path(), "Images/blankWideCard.png");
    EXPECT_DOUBLE_EQ(blank->width(), 79 * 0.8);
    EXPECT_DOUBLE_EQ(blank->height(), 99 * 0.8);
    ASSERT_EQ(card->textGroup->numChildren(), 2u);
    auto* second = dynamic_cast<engine::Image*>(card->textGroup->children()[1].get());
    EXPECT_EQ(second->path(), "Images/2Digit.png");
    EXPECT_EQ(second->tint, core::textGrey);
    EXPECT_DOUBLE_EQ(second->xScale, 0.73);
    // The digits are drawn above the card, centred on it less the leading one's shift.
    EXPECT_EQ(group->children().back(), card->textGroup.shared());
    auto centre = card->textGroup->contentBounds().center();
    // The shift for "12" is the -3 of the table above, not scaled by 0.8, so the centre is
    // expected at 97.
    EXPECT_NEAR(centre.x, 100 - 3, 1e-9);
    EXPECT_NEAR(centre.y, 50, 1e-9);
}

}  // namespace
