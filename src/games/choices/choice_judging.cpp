/*
 * Decides what a picked number does to an equation whose blanks are filled from left to right.
 * judgeChoice finds the open blank and goes by how many places were blank at the start: with one,
 * plain arithmetic is enough; with more, the values of the other cards are searched for numbers
 * that would complete the equation. allowsSolution runs the same kind of search over a whole set
 * of values. Nothing is changed here; the results depend on the arguments alone.
 */
#include "games/choices/choice_judging.h"

#include <algorithm>

namespace games {

namespace {

bool known(const core::EquationNumber& number) { return !number.isBlank(); }
int valueOf(const core::EquationNumber& number) { return *number.value; }

template <class Test>
bool anyOne(const std::vector<int>& values, Test test) {
    return std::any_of(values.begin(), values.end(), test);
}

// Some two different entries w, x with test(w, x).
template <class Test>
bool anyPair(const std::vector<int>& values, Test test) {
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = 0; j < values.size(); ++j)
            if (i != j && test(values[i], values[j])) return true;
    return false;
}

template <class Test>
bool anyTriple(const std::vector<int>& values, Test test) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Erasing by position removes one card and keeps others of the same value, so {2, 2, 4}
        // can solve ? + ? = ?.
        std::vector<int> rest = values;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        if (anyPair(rest, [&](int v, int w) { return test(values[i], v, w); })) return true;
    }
    return false;
}

// Puts v in the open place and reads the other two, which must both be known by then.
bool holdsWith(const EquationPlaces& e, int open, int v) {
    int first = open == 1 ? v : valueOf(e.first);
    int second = open == 2 ? v : valueOf(e.second);
    int answer = open == 3 ? v : valueOf(e.answer);
    return e.apply(first, second) == answer;
}

// Right wins when a value fits both the open blank and a later one.
Verdict verdict(bool right, bool ignored) { return right ? Verdict::right : ignored ? Verdict::ignored : Verdict::wrong; }

Verdict judgeTwoBlanks(const EquationPlaces& e, int open, int v, const std::vector<int>& others) {
    if (open == 1) {
        if (known(e.answer)) {
            int answer = valueOf(e.answer);
            // Take ? - ? = 3 with v = 2 and a 5 among the others: 2 - 5 misses, but 5 - 2 fits, so
            // the 2 belongs in the second blank and is ignored for now.
            return verdict(anyOne(others, [&](int w) { return e.apply(v, w) == answer; }),
                           anyOne(others, [&](int w) { return e.apply(w, v) == answer; }));
        }
        int second = valueOf(e.second);
        return verdict(anyOne(others, [&](int w) { return e.apply(v, second) == w; }),
                       anyOne(others, [&](int w) { return e.apply(w, second) == v; }));
    }
    if (open == 2) {
        int first = valueOf(e.first);
        // A known answer means the first blank has been filled already, so v alone decides.
        // Otherwise the answer is still to come, and another card must be able to supply it.
        bool right = known(e.answer) ? e.apply(first, v) == valueOf(e.answer)
                                     : e.firstShownFromStart && anyOne(others, [&](int w) { return e.apply(first, v) == w; });
        // If a pick filled the first place, no later blank is left, and a misfit is wrong rather
        // than ignored.
        bool ignored = e.firstShownFromStart && anyOne(others, [&](int w) { return e.apply(first, w) == v; });
        return verdict(right, ignored);
    }
    return verdict(holdsWith(e, 3, v), false);
}

Verdict judgeThreeBlanks(const EquationPlaces& e, int open, int v, const std::vector<int>& others) {
    if (open == 1) {
        // Two other cards must complete the equation. For ? - ? = ? with v = 2 and the others 5
        // and 3, the 2 cannot come first, but 5 - 2 = 3 makes it ignored.
        return verdict(anyPair(others, [&](int w, int x) { return e.apply(v, w) == x; }),
                       anyPair(others, [&](int w, int x) { return e.apply(w, v) == x || e.apply(w, x) == v; }));
    }
    if (open == 2) {
        int first = valueOf(e.first);
        return verdict(anyOne(others, [&](int x) { return e.apply(first, v) == x; }),
                       anyOne(others, [&](int x) { return e.apply(first, x) == v; }));
    }
    return verdict(holdsWith(e, 3, v), false);
}

}  // namespace

int EquationPlaces::openBlank() const {
    if (first.isBlank()) return 1;
    if (second.isBlank()) return 2;
    if (answer.isBlank()) return 3;
    return 0;
}

Verdict judgeChoice(const EquationPlaces& equation, int v, const std::vector<int>& others) {
    int open = equation.openBlank();
    if (open == 0) return Verdict::ignored;
    if (equation.numBlanks >= 3) return judgeThreeBlanks(equation, open, v, others);
    if (equation.numBlanks == 2) return judgeTwoBlanks(equation, open, v, others);
    return verdict(holdsWith(equation, open, v), false);
}

bool allowsSolution(const EquationPlaces& e, const std::vector<int>& values) {
    bool firstOpen = e.first.isBlank(), secondOpen = e.second.isBlank(), answerOpen = e.answer.isBlank();
    // Counts the places that are blank now, not numBlanks, so a partly filled equation can be
    // tested too.
    int blanks = firstOpen + secondOpen + answerOpen;
    if (blanks == 0) return true;
    if (blanks == 1) {
        int open = e.openBlank();
        return anyOne(values, [&](int v) { return holdsWith(e, open, v); });
    }
    if (blanks == 3) return anyTriple(values, [&](int u, int v, int w) { return e.apply(u, v) == w; });
    if (!answerOpen) return anyPair(values, [&](int v, int w) { return e.apply(v, w) == valueOf(e.answer); });
    if (!firstOpen) return anyPair(values, [&](int v, int w) { return e.apply(valueOf(e.first), v) == w; });
    return anyPair(values, [&](int v, int w) { return e.apply(v, valueOf(e.second)) == w; });
}

}  // namespace games
