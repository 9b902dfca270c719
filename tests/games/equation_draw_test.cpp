/*
 * Checks with many random draws that equations can be solved with the choices dealt for them. An
 * equation is drawn for a shape, which says which places are blank, and is then turned into the
 * form that the drawing of choices takes. The choices are tested for their count, repeats, range
 * and a solution. A memory goes from draw to draw, so that an equation's leading number does not
 * come twice running. No level is played here, which makes thousands of draws affordable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "games/equation/equation_draw.h"
#include "support/test_seed.h"

namespace {

using games::EquationShape;
using N = core::EquationNumber;

// An unset number becomes a blank, so a drawn 0 stays a number.
N number(std::optional<int> n) { return n ? N::of(*n) : N::blank(); }

games::EquationPlaces placesOf(const EquationShape& shape, const games::DrawnEquation& drawn) {
    // Each flag counts as 1: with the first number and the answer blank, 1 + 0 + 1 = 2.
    int blanks = shape.firstBlank + shape.secondBlank + shape.answerBlank;
    // The entries are set by position, so their order must follow the fields of EquationPlaces.
    return {shape.plus, number(drawn.first), number(drawn.second), number(drawn.answer), blanks, !shape.firstBlank};
}

// One row of the table below: a shape to draw, the rules for its choices and what must then hold.
// The text in what is printed on a failure, so it states the rule in words.
struct DrawCase {
    const char* what;
    EquationShape shape;
    games::ChoiceRules rules;
    // Checks one drawn equation with its choices; returns an explanation when it fails.
    std::function<std::string(const games::DrawnEquation&, const std::vector<int>&, const games::EquationMemory& before)> check;
};

// Both ends belong to the range, and an empty result means that the value lies in it.
std::string within(int value, int low, int high, const char* name) {
    return value >= low && value <= high ? "" : std::string(name) + " " + std::to_string(value) + " outside " +
                                                    std::to_string(low) + "-" + std::to_string(high);
}

TEST(EquationDraw, DrawnEquationsAndTheirChoices) {
    const std::vector<DrawCase> cases{
        {"+, only the answer blank, N 10: first 1-9, a different second, a sum up to 10, choices near the sum",
         {.plus = true, .firstBlank = false, .secondBlank = false, .answerBlank = true, .startRange = 1, .endRange = 10},
         {.numChoices = 3, .endRange = 10, .answerRange = 2},
         [](const auto& e, const auto& choices, const auto&) -> std::string {
             // The first number stops at 9, so that at least 1 can be added within 10.
             if (auto bad = within(*e.first, 1, 9, "first"); !bad.empty()) return bad;
             if (*e.second == *e.first) return "second equals first";
             int sum = *e.first + *e.second;
             if (sum > 10) return "sum above 10";
             // The solving value stands at the front of the list, and the last row relies on the
             // same order.
             if (choices.front() != sum) return "the solving value is not first";
             // 2 is this row's answerRange: a sum of 7 allows 5 to 9.
             for (int v : choices)
                 if (std::abs(v - sum) > 2) return "choice " + std::to_string(v) + " far from " + std::to_string(sum);
             return "";
         }},
        {"+, two blanks with the answer shown: two different cards make the answer",
         {.plus = true, .firstBlank = true, .secondBlank = true, .answerBlank = false, .startRange = 1, .endRange = 10},
         {.numChoices = 4, .endRange = 10, .answerRange = 2},
         [](const auto& e, const auto& choices, const auto& before) -> std::string {
             // prevAdd may be unset, as on a row's first draw, and then there is nothing to
             // compare.
             if (before.prevAdd && *e.answer == *before.prevAdd) return "the answer repeats the previous one";
             // Two separate cards are needed and no number is dealt twice, so v != w rules out
             // using one 4 twice for 8.
             for (int v : choices)
                 for (int w : choices)
                     if (v != w && v + w == *e.answer) return "";
             return "no two cards make " + std::to_string(*e.answer);
         }},
        {"-, two blanks with the answer shown: v - w = answer",
         {.plus = false, .firstBlank = true, .secondBlank = true, .answerBlank = false, .startRange = 1, .endRange = 10},
         {.numChoices = 4, .endRange = 10, .answerRange = 2},
         [](const auto& e, const auto& choices, const auto& before) -> std::string {
             if (before.prevSub && *e.answer == *before.prevSub) return "the answer repeats the previous one";
             // Order matters in a difference, and the loops try each pair both ways round: 5 - 3
             // makes 2, 3 - 5 does not.
             for (int v : choices)
                 for (int w : choices)
                     if (v != w && v - w == *e.answer) return "";
             return "no two cards make the difference";
         }},
        {"-, first shown: never the previous drawn first number; parts stay inside it",
         {.plus = false, .firstBlank = false, .secondBlank = true, .answerBlank = true, .startRange = 1, .endRange = 10},
         {.numChoices = 4, .endRange = 10, .answerRange = 2},
         [](const auto& e, const auto&, const auto& before) -> std::string {
             // With the first number shown, prevSub is compared with that number. In the row
             // above, where only the answer is shown, it is compared with the answer.
             if (before.prevSub && *e.first == *before.prevSub) return "first repeats";
             return within(*e.first, 3, 10, "first");
         }},
        // Picture cards carry 1 to 10 only, so a picture record's range ends at 10 at most.
        {"+, answer shown from 3: its parts lie inside it",
         {.plus = true, .firstBlank = true, .secondBlank = false, .answerBlank = false, .startRange = 1, .endRange = 10},
         {.numChoices = 3, .endRange = 10, .answerRange = 2, .numbersCategory = false},
         [](const auto& e, const auto& choices, const auto&) -> std::string {
             if (auto bad = within(*e.answer, 3, 10, "answer"); !bad.empty()) return bad;
             // At most answer - 1, so that at least 1 is left for the blank first number.
             if (auto bad = within(*e.second, 1, *e.answer - 1, "second"); !bad.empty()) return bad;
             for (int v : choices)
                 if (v < 1 || v > 10) return "a picture card beyond 10";
             // With an answer of 7 and a second number of 3, the first choice must be 4.
             return choices.front() == *e.answer - *e.second ? "" : "the solving value is not first";
         }},
    };
    testing_support::TestSeed seed;
    engine::Random random(seed.value());
    for (const auto& c : cases) {
        // Each row starts with an empty memory, since a number remembered from another shape could
        // stand for a different place.
        games::EquationMemory memory;
        for (int draw = 0; draw < 2000; ++draw) {
            // Copied before the draw, which is given the memory to update. Afterwards the previous
            // number could no longer be compared.
            games::EquationMemory before = memory;
            auto drawn = games::drawEquation(random, c.shape, memory);
            auto choices = games::drawnChoiceValues(random, placesOf(c.shape, drawn), c.rules);
            // A set drops repeats, so equal sizes mean that no number is dealt twice.
            std::set<int> distinct(choices.begin(), choices.end());
            ASSERT_EQ(distinct.size(), choices.size()) << c.what;
            ASSERT_EQ(static_cast<int>(choices.size()), c.rules.numChoices) << c.what;
            std::string failure = c.check(drawn, choices, before);
            ASSERT_EQ(failure, "") << c.what;
        }
    }
}

TEST(EquationDraw, SmallEquationsTakeTheirChoicesAroundTheAnswer) {
    engine::Random random(3);
    for (int i = 0; i < 200; ++i) {
        // Within 1 of 0 there are only 0 and 1 that are not negative, too few for three cards, so
        // 2 has to be taken as well.
        auto zero = games::tableChoiceValues(random, 0, 1, 3);
        EXPECT_EQ(zero.front(), 0);
        EXPECT_EQ(std::set<int>(zero.begin(), zero.end()), (std::set<int>{0, 1, 2})) << "3 - 3 with range 1";
        // A range of 2 around 4 leaves five values, 2 to 6, for four cards.
        auto four = games::tableChoiceValues(random, 4, 2, 4);
        EXPECT_EQ(four.front(), 4);
        for (int v : four) EXPECT_TRUE(v >= 2 && v <= 6) << v;
    }
}

// With the first number blank and the second shown, every subtraction must stay solvable in 1 ... N: with
// the answer shown the first number is answer + second; with the answer blank too two cards v - second = w.
TEST(EquationDraw, SubtractionWithABlankFirstNumberIsAlwaysSolvable) {
    testing_support::TestSeed seed;
    engine::Random random(seed.value());
    // The memory lasts through all the draws while N changes, so a remembered number may lie
    // outside the present range.
    games::EquationMemory memory;
    for (int draw = 0; draw < 10000; ++draw) {
        int n = random.range(6, 20);
        bool answerBlank = random.range(0, 1) == 1;
        // The range may start at 0, yet the second number and a shown answer must still be at
        // least 1.
        EquationShape shape{.plus = false, .firstBlank = true, .secondBlank = false, .answerBlank = answerBlank,
                            .startRange = random.range(0, 5), .endRange = n};
        auto drawn = games::drawEquation(random, shape, memory);
        ASSERT_TRUE(drawn.second.has_value());
        int second = *drawn.second;
        ASSERT_GE(second, 1) << "N " << n;
        if (!answerBlank) {
            ASSERT_TRUE(drawn.answer.has_value());
            // With N 10, an answer of 6 and a second number of 4 give 10, which is just allowed. A
            // second number of 5 would give 11.
            int first = *drawn.answer + second;
            ASSERT_GE(*drawn.answer, 1);
            ASSERT_LE(first, n) << "answer " << *drawn.answer << " + second " << second << " beyond N " << n;
        } else {
            // The smallest w is 1, so v is at least second + 1, and that must not pass N.
            ASSERT_LE(second + 1, n) << "no v - " << second << " = w with both in 1-" << n;
        }
        // With the answer blank too there are two places to fill, so two cards are the least that
        // can solve it.
        int numChoices = random.range(2, 5);
        auto choices = games::drawnChoiceValues(random, placesOf(shape, drawn), {.numChoices = numChoices, .endRange = n, .answerRange = 2});
        // The bounds above show only that a solution exists in 1 to N. This asks whether the cards
        // really dealt contain one.
        ASSERT_TRUE(games::allowsSolution(placesOf(shape, drawn), choices)) << "draw " << draw << ", N " << n;
        if (answerBlank) {
            for (int v : choices) ASSERT_TRUE(v >= 1 && v <= n) << v;
        }
    }
}

}  // namespace
