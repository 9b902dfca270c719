/*
 * Works out a sequence row as plain values, without drawing anything. The unit from drawUnit feeds
 * both rowValues and sequenceAnswers, so the same one must be passed to both. Picture values run
 * from 1 to pictureKinds.
 */
#include "games/sequence/sequence_row.h"

#include <algorithm>

#include "games/equation/equation_draw.h"
#include "games/draws.h"

namespace games {

std::vector<int> drawUnit(engine::Random& random, const SequenceShape& shape) {
    std::vector<int> left;
    for (int i = 1; i <= shape.pictureKinds; ++i) left.push_back(i);
    std::vector<int> unit;
    while (static_cast<int>(unit.size()) < shape.patternLength && !left.empty()) {
        int pick = random.range(1, static_cast<int>(left.size()));
        unit.push_back(left[static_cast<std::size_t>(pick - 1)]);
        // Each picked picture leaves the pool, so the unit holds no duplicates and comes out
        // shorter than patternLength when pictureKinds is smaller.
        left.erase(left.begin() + pick - 1);
    }
    return unit;
}

std::vector<int> rowValues(const SequenceShape& shape, const std::vector<int>& unit) {
    std::vector<int> row;
    for (int i = 0; i < shape.imageCount; ++i) {
        if (shape.numbers) {
            row.push_back(shape.startNumber + i * shape.skip);
        } else if (!unit.empty()) {
            row.push_back(unit[static_cast<std::size_t>(i) % unit.size()]);
        }
    }
    return row;
}

int randomBlankLocation(engine::Random& random, const SequenceShape& shape) {
    // With six places, numbers with skip 1 draw from 2 to 5, and pictures with a unit of 2 from 3
    // to 5.
    int first = (shape.numbers ? shape.skip : shape.patternLength) + 1;
    return random.range(first, shape.imageCount - 1);
}

std::vector<int> sequenceAnswers(engine::Random& random, const SequenceShape& shape, const std::vector<int>& unit,
                                 int answer, int numChoices, int answerRange) {
    const auto n = static_cast<std::size_t>(numChoices);
    if (shape.numbers) {
        return drawDistinct(random, {answer}, n, {1, 100},
                            [&](int v) { return v >= answer - answerRange && v <= answer + answerRange; });
    }
    // Unit pictures are added until the unit or the card count is used up: with answer 4, unit {4,
    // 2} and three cards, 4 and 2 are taken and the third may be any other picture.
    std::vector<int> values{answer};
    while (values.size() < std::min(n, unit.size())) values = drawDistinct(random, values, values.size() + 1, {1, shape.pictureKinds}, [&](int v) { return contains(unit, v); });
    return drawDistinct(random, values, n, {1, shape.pictureKinds}, [](int) { return true; });
}

}  // namespace games
