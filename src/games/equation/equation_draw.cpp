/*
 * Draws the numbers of an equation and the values on its choice cards. drawEquation fills the
 * shown places, leaves blanks without a number and updates the caller's memory, so that a
 * remembered number is not drawn again at once. The choices come from tableChoiceValues for small
 * equations, or from drawnChoiceValues, which tries whole sets against allowsSolution. The retry
 * loops stop at drawCap, so a range that cannot satisfy a test still gives a result, though one
 * that may miss the test.
 */
#include "games/equation/equation_draw.h"
#include "games/draws.h"

#include <algorithm>
#include <functional>

namespace games {

namespace {

constexpr int widenChance = 100;


// A draw from the range, drawn again while the test fails (at most drawCap times; then the last draw).
int drawUntil(engine::Random& random, content::Range range, const std::function<bool(int)>& accept) {
    int drawn = random.range(range.low, range.high);
    for (int tries = 1; !accept(drawn) && tries < drawCap; ++tries) drawn = random.range(range.low, range.high);
    return drawn;
}

// With nothing remembered the first draw is taken. If the range holds only the previous number,
// the cap ends the search and that number comes again.
int drawNot(engine::Random& random, content::Range range, std::optional<int> previous) {
    return drawUntil(random, range, [&](int n) { return !previous || n != *previous; });
}

// A part of a shown total: 2 ... total - 2 (widened) when the total is above 4, else 1 ... total - 1.
int partOf(engine::Random& random, int total) {
    // A total of 10 gives 2 ... 8, or rarely 1 ... 9; a total of 4 gives 1 ... 3. A total of 3
    // could not use the widened range, as 2 ... 1 is empty.
    content::Range range = total > 4 ? widenedRange(random, total) : content::Range{1, total - 1};
    return random.range(range.low, range.high);
}

DrawnEquation drawAddition(engine::Random& random, const EquationShape& shape, EquationMemory& memory) {
    const int n = shape.endRange;
    // Totals start at 3 so that partOf has at least two values, 1 and 2, to draw from.
    const int low = shape.startRange < 3 ? 3 : shape.startRange;
    DrawnEquation e;
    if (!shape.answerBlank) {
        e.answer = drawNot(random, {low, n}, memory.prevAdd);
        memory.prevAdd = e.answer;
        if (!shape.firstBlank) e.first = partOf(random, *e.answer);
        if (!shape.secondBlank) e.second = partOf(random, *e.answer);
        return e;
    }
    if (!shape.firstBlank) e.first = drawNot(random, widenedRange(random, n), memory.prevAdd);
    if (!shape.secondBlank) {
        if (e.first) {
            int first = *e.first;
            // A large first number leaves little room, so the range then opens to 1. With n = 10,
            // first = 9 fits only second = 1, which 2 ... 8 would not offer; first = 3 draws from
            // the widened range and keeps a second of at most 7 that is not 3.
            content::Range range = first < n - 2 ? widenedRange(random, n) : content::Range{1, n - 1};
            e.second = drawUntil(random, range, [&](int second) { return second != first && first + second <= n; });
        } else {
            e.second = drawNot(random, widenedRange(random, n), memory.prevAdd);
        }
    }
    return e;
}

DrawnEquation drawSubtraction(engine::Random& random, const EquationShape& shape, EquationMemory& memory) {
    const int n = shape.endRange;
    const int low = shape.startRange < 3 ? 3 : shape.startRange;
    DrawnEquation e;
    if (!shape.firstBlank) {
        // The first number is the whole here, as the answer is in an addition, so it is drawn
        // first and the shown part is taken from it: 9 usually gives a part of 2 ... 7.
        e.first = drawNot(random, {low, n}, memory.prevSub);
        memory.prevSub = e.first;
        if (!shape.answerBlank) e.answer = partOf(random, *e.first);
        if (!shape.secondBlank) e.second = partOf(random, *e.first);
        return e;
    }
    if (!shape.answerBlank) e.answer = drawNot(random, widenedRange(random, n), memory.prevSub);
    // The first number is a blank, so the second is drawn to leave it room inside 1 ... N. With the
    // answer shown the first number is answer + second, so the second comes from 1 ... N - answer. With
    // the answer blank too, the child needs two cards v - second = w in 1 ... N, so the second comes from
    // 2 ... N - 2 (widened: 1 ... N - 1), leaving at least the pair second + 1 and 1.
    if (!shape.secondBlank) {
        content::Range range = e.answer ? content::Range{1, n - *e.answer} : widenedRange(random, n);
        e.second = random.range(range.low, range.high);
    }
    return e;
}

std::vector<int> drawSet(engine::Random& random, const ChoiceRules& rules, const EquationPlaces& equation) {
    const int n = rules.endRange;
    std::vector<int> set;
    if (!rules.sumQuestion) return drawDistinct(random, {}, static_cast<std::size_t>(rules.numChoices), {1, n}, [](int) { return true; });
    const int sum = equation.answer.value.value_or(0);
    // Values are added one at a time because each has its own die roll: for sums above 4, one roll
    // in five leaves out both ends, 1 and n.
    for (int i = 0; i < rules.numChoices; ++i) {
        int die = random.range(1, 5);
        content::Range range = sum > 4 && die == 1 ? content::Range{2, n - 1} : content::Range{1, n};
        auto admissible = [&](int v) {
            if (contains(set, v)) return false;
            // Integer division sets the lower limit: a sum of 10 gives 100 / 28 = 3, so 1 and 2
            // are refused. With the next test, which refuses 10 and above, 3 ... 9 remain.
            if (sum >= 8 && v < sum * 10 / 28) return false;
            return !(v >= 6 && v >= sum);
        };
        set = drawDistinct(random, set, set.size() + 1, range, admissible);
    }
    return set;
}

// The value that fills the one blank of an equation.
int solvingValue(const EquationPlaces& e) {
    // Needs exactly one blank, since the other two numbers are read without a check. 3 + _ = 8
    // gives 5, _ - 3 = 4 gives 7 and 9 - _ = 4 gives 5.
    if (e.first.isBlank()) return e.plus ? *e.answer.value - *e.second.value : *e.answer.value + *e.second.value;
    if (e.second.isBlank()) return e.plus ? *e.answer.value - *e.first.value : *e.first.value - *e.answer.value;
    return e.apply(*e.first.value, *e.second.value);
}

}  // namespace

content::Range widenedRange(engine::Random& random, int b) {
    if (random.range(1, widenChance) == 1) return {1, b - 1};
    return {2, b - 2};
}

DrawnEquation drawEquation(engine::Random& random, const EquationShape& shape, EquationMemory& memory) {
    return shape.plus ? drawAddition(random, shape, memory) : drawSubtraction(random, shape, memory);
}

std::vector<int> drawDistinct(engine::Random& random, std::vector<int> values, std::size_t count, content::Range range,
                              const std::function<bool(int)>& admissible) {
    auto usable = [&](int v) { return !contains(values, v) && admissible(v); };
    // Values passed in stay in front and count towards the total, even if they lie outside the
    // range or fail the test.
    for (int tries = 0; values.size() < count && tries < drawCap; ++tries) {
        int v = random.range(range.low, range.high);
        if (usable(v)) values.push_back(v);
    }
    for (int v = range.low; values.size() < count && v <= range.high; ++v)
        if (usable(v)) values.push_back(v);
    // This last pass drops the test but still refuses duplicates. A range with too few different
    // values therefore returns fewer than count.
    for (int v = range.low; values.size() < count && v <= range.high; ++v)
        if (!contains(values, v)) values.push_back(v);
    return values;
}

std::vector<int> tableChoiceValues(engine::Random& random, int answer, int answerRange, int numChoices) {
    // An answer of 0 with a range of 1 would leave only 0 and 1 once negatives are refused, so 0
    // ... 2 is used to allow three choices. An answer of 3 with the same range gives 2 ... 4.
    content::Range range = answer == 0 && answerRange == 1 ? content::Range{0, 2}
                                                           : content::Range{answer - answerRange, answer + answerRange};
    return drawDistinct(random, {answer}, static_cast<std::size_t>(numChoices), range, [](int v) { return v >= 0; });
}

std::vector<int> drawnChoiceValues(engine::Random& random, const EquationPlaces& equation, const ChoiceRules& rules) {
    std::vector<int> set = drawSet(random, rules, equation);
    for (int tries = 1; !allowsSolution(equation, set) && tries < drawCap; ++tries) set = drawSet(random, rules, equation);
    int blanks = equation.first.isBlank() + equation.second.isBlank() + equation.answer.isBlank();
    // With two blanks the set has to stay whole, because the values that solve the equation
    // together are somewhere in it.
    if (blanks != 1) return set;
    const int solution = solvingValue(equation);
    const int top = rules.numbersCategory ? 100 : 10;
    // A solution of 7 with an answerRange of 2 accepts 5 ... 9. Near the top the fallback may step
    // in: solution 10, top 10, range 1 and three choices give 10, 9 and then 1.
    return drawDistinct(random, {solution}, static_cast<std::size_t>(rules.numChoices), {1, top},
                        [&](int v) { return v >= solution - rules.answerRange && v <= solution + rules.answerRange; });
}

}  // namespace games
