#pragma once

#include <vector>

#include "engine/random.h"

namespace games {

// A sequence row: numbers counting on by a step, or pictures repeating a unit.
struct SequenceShape {
    bool numbers = true;
    int startNumber = 1;
    int skip = 1;
    int patternLength = 2;  // pictures in the repeating unit
    int imageCount = 6;     // places in the row
    int pictureKinds = 5;   // pictures to choose from
};

// The unit of a picture row: patternLength different pictures (1-based), in random order.
std::vector<int> drawUnit(engine::Random& random, const SequenceShape& shape);
// The values of the row, place by place.
std::vector<int> rowValues(const SequenceShape& shape, const std::vector<int>& unit);
// A random blank never covers the first step of numbers or the first unit of pictures, nor the last place.
int randomBlankLocation(engine::Random& random, const SequenceShape& shape);
// The answer cards' values: the hidden value first; numbers near it, pictures from the unit before others.
std::vector<int> sequenceAnswers(engine::Random& random, const SequenceShape& shape, const std::vector<int>& unit,
                                 int answer, int numChoices, int answerRange);

}  // namespace games
