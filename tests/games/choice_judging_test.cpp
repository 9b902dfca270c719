/*
 * Tests the rules that judge a picked card against an equation with open places. Equations are
 * built with blank() and of(), some by filling a place of an earlier one as play would, and then
 * passed to judgeChoice with the picked value and the values still on the other cards. A second
 * test asks allowsSolution whether a set of cards can fill the blanks at all, using no card twice.
 */
#include <gtest/gtest.h>

#include "games/choices/choice_judging.h"

namespace {

using games::EquationPlaces;
using games::Verdict;
using N = core::EquationNumber;

N blank() { return N::blank(); }
N of(int n) { return N::of(n); }

// One pick and its verdict. The others are the values on the remaining cards without the picked
// one, so a number needed twice must be listed there to count.
struct Pick {
    const char* what;
    EquationPlaces equation;
    int value;
    std::vector<int> others;
    Verdict expected;
};

TEST(ChoiceJudging, EveryBlankAndOrderOfFilling) {
    // numBlanks is the number of blanks at the start, not of those still open: the copies below
    // fill places and leave it as it was.
    const EquationPlaces oneBlank{.plus = true, .first = of(3), .second = blank(), .answer = of(5), .numBlanks = 1, .firstShownFromStart = true};
    const EquationPlaces minusTwo{.plus = false, .first = blank(), .second = blank(), .answer = of(2), .numBlanks = 2};
    const EquationPlaces plusFirstShown{.plus = true, .first = of(4), .second = blank(), .answer = blank(), .numBlanks = 2, .firstShownFromStart = true};
    const EquationPlaces minusFirstShown{.plus = false, .first = of(6), .second = blank(), .answer = blank(), .numBlanks = 2, .firstShownFromStart = true};
    const EquationPlaces plusSecondShown{.plus = true, .first = blank(), .second = of(2), .answer = blank(), .numBlanks = 2};
    const EquationPlaces three{.plus = true, .first = blank(), .second = blank(), .answer = blank(), .numBlanks = 3};
    EquationPlaces threeAfterOne = three;
    threeAfterOne.first = of(1);
    EquationPlaces threeAfterTwo = threeAfterOne;
    threeAfterTwo.second = of(2);
    // Reads 3 - _ = 2, with the first number filled by a pick, so firstShownFromStart stays false.
    EquationPlaces minusAfterThree = minusTwo;
    minusAfterThree.first = of(3);
    EquationPlaces plusAfterThree = plusFirstShown;
    plusAfterThree.second = of(3);
    EquationPlaces complete = threeAfterTwo;
    complete.answer = of(3);
    // A pick is right if it fits the next open place and the other cards can complete the rest. It
    // is ignored if it fits only a later place, and wrong if it fits none. For 4 + _ = _, 3 is
    // right because a 7 is there, while 5 is ignored because it can only be the answer of 4 + 1.
    // In 6 - _ = _, 3 is wrong because it would need a second 3.
    const std::vector<Pick> picks{
        {"3 + _ = 5: 4 does not fit", oneBlank, 4, {1, 2}, Verdict::wrong},
        {"3 + _ = 5: 2 fits", oneBlank, 2, {1, 4}, Verdict::right},
        {"_ - _ = 2: 1 fits only as the second number", minusTwo, 1, {5, 3, 6}, Verdict::ignored},
        {"_ - _ = 2: 3 is a first number (3 - 1)", minusTwo, 3, {5, 1, 6}, Verdict::right},
        {"_ - _ = 2: 5 is a first number (5 - 3)", minusTwo, 5, {3, 1, 6}, Verdict::right},
        {"_ - _ = 2: 6 fits nowhere", minusTwo, 6, {5, 3, 1}, Verdict::wrong},
        {"3 - _ = 2: then 1", minusAfterThree, 1, {5, 6}, Verdict::right},
        {"4 + _ = _: 5 fits only as the answer", plusFirstShown, 5, {1, 3, 7}, Verdict::ignored},
        {"4 + _ = _: 3 with 7", plusFirstShown, 3, {1, 5, 7}, Verdict::right},
        {"4 + 3 = _: 7", plusAfterThree, 7, {1, 5}, Verdict::right},
        {"4 + 3 = _: 5 is wrong now", plusAfterThree, 5, {1, 7}, Verdict::wrong},
        {"6 - _ = _: no other card shows 3", minusFirstShown, 3, {2, 4, 8}, Verdict::wrong},
        {"6 - _ = _: 2 with 4", minusFirstShown, 2, {3, 4, 8}, Verdict::right},
        {"6 - _ = _: 4 with 2 is a second number too", minusFirstShown, 4, {3, 2, 8}, Verdict::right},
        {"6 - _ = _: 8 fits nowhere", minusFirstShown, 8, {3, 2, 4}, Verdict::wrong},
        {"_ + 2 = _: 3 with 5", plusSecondShown, 3, {5, 9}, Verdict::right},
        {"_ + 2 = _: 5 fits only as the answer", plusSecondShown, 5, {3, 9}, Verdict::ignored},
        {"_ + _ = _: 1 + 2 = 3", three, 1, {2, 3, 5}, Verdict::right},
        {"_ + _ = _: 5 is the answer of 2 + 3", three, 5, {1, 2, 3}, Verdict::ignored},
        {"1 + _ = _: 3 fits as the answer of 1 + 2, no 4", threeAfterOne, 3, {2, 5}, Verdict::ignored},
        {"1 + _ = _: 2 with 3", threeAfterOne, 2, {3, 5}, Verdict::right},
        {"1 + 2 = _: 3", threeAfterTwo, 3, {5}, Verdict::right},
        {"1 + 2 = _: 5", threeAfterTwo, 5, {3}, Verdict::wrong},
        {"complete: nothing is open", complete, 5, {}, Verdict::ignored},
    };
    for (const auto& pick : picks) EXPECT_EQ(games::judgeChoice(pick.equation, pick.value, pick.others), pick.expected) << pick.what;
}

TEST(ChoiceJudging, ASetMustSolveWithDifferentCards) {
    const EquationPlaces firstAndSecond{.plus = true, .first = N::blank(), .second = N::blank(), .answer = N::of(6), .numBlanks = 2};
    EXPECT_FALSE(games::allowsSolution(firstAndSecond, {3, 1, 7})) << "3 + 3 needs one card twice";
    // 1 + 5 makes 6 and the 3 is left over: not every card has to be used.
    EXPECT_TRUE(games::allowsSolution(firstAndSecond, {3, 1, 5}));
    const EquationPlaces three{.plus = false, .first = N::blank(), .second = N::blank(), .answer = N::blank(), .numBlanks = 3};
    EXPECT_FALSE(games::allowsSolution(three, {2, 4, 9})) << "4 - 2 = 2 needs the 2 twice";
    // 5 - 2 = 3 takes each card once. The order in the list does not matter, only that one
    // arrangement works.
    EXPECT_TRUE(games::allowsSolution(three, {2, 5, 3}));
}

}  // namespace
