#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "content/decoding_rules.h"
#include "engine/random.h"
#include "games/choices/choice_judging.h"

namespace games {

// Equations whose range ends at 5 or below come from the four small lists in turn; larger ones are drawn.
constexpr bool isTableMode(int endRange) { return endRange <= 5; }

// The shape of a drawn equation: its sign, which places are blanks, and the range of its numbers.
struct EquationShape {
    bool plus = true;
    bool firstBlank = false, secondBlank = false, answerBlank = true;
    int startRange = 1, endRange = 10;
};

// The numbers of the shown places; a blank has none.
struct DrawnEquation {
    std::optional<int> first, second, answer;
};

// The last drawn addition's and subtraction's remembered values, kept for the whole run.
struct EquationMemory {
    std::optional<int> prevAdd, prevSub;
};

// The range 2 ... b - 2, or on one draw in a hundred 1 ... b - 1, so that the extremes come up rarely.
content::Range widenedRange(engine::Random& random, int b);

// Draws the shown numbers of an equation, in the order that lets each follow from those before it.
DrawnEquation drawEquation(engine::Random& random, const EquationShape& shape, EquationMemory& memory);

// The choices of a small equation: the answer, then values around it.
std::vector<int> tableChoiceValues(engine::Random& random, int answer, int answerRange, int numChoices);

// How the choices of a drawn equation are drawn.
struct ChoiceRules {
    int numChoices = 3;
    int endRange = 10;
    int answerRange = 2;
    bool numbersCategory = true;  // one-blank neighbours may go up to 100; picture cards stop at 10
    bool sumQuestion = false;     // "Which 2 numbers add up to": the question's own draw of values
};

// Whole sets of different values are drawn until one lets the child fill the blanks. With one blank the set
// is then narrowed around the solving value, which comes first. The caller shuffles.
std::vector<int> drawnChoiceValues(engine::Random& random, const EquationPlaces& equation, const ChoiceRules& rules);

// Distinct values in the range passing the test, drawn until there are `count` of them. A range that
// cannot give them all is filled with the admissible values nearest to its start, then with any of its values.
std::vector<int> drawDistinct(engine::Random& random, std::vector<int> values, std::size_t count, content::Range range,
                              const std::function<bool(int)>& admissible);

}  // namespace games
