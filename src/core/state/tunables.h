/*
 * Holds the numbers and file names that set the game's pace, motion ranges and layout, as plain
 * members with defaults, so a default-built value is ready for use. Code reads them through the
 * shared game object: the sky, for example, takes its sun and bird ranges and its cloud pictures
 * from here.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace core {

// The game's tunables, set once at start. parentsHold and scaleCards change while the game runs.
struct Tunables {
    double floatRangeArrow = 2.5;
    double floatRangeBird = 10;
    // The sun's bob adds this range times a sine to its base height, so 1.5 means 1.5 units up and
    // as many down.
    double floatRangeSun = 1.5;
    double floatRangeStar = 1;
    double floatRangeVictoryStar = 5;
    double floatRangeZ = 5;
    double scalingAmount = 0.003;
    double initScale = 0.4;
    double alphaAmount = 0.004;
    double floatHeight = 100;
    double floatSpeed = 0.5;
    double androidScale = 1.02;
    double parentsHold = 3000;
    std::vector<engine::Color> colorsTable{
        engine::Color::fromRgb255(227, 6, 19),    engine::Color::fromRgb255(54, 184, 234),
        engine::Color::fromRgb255(134, 67, 143),  engine::Color::fromRgb255(255, 129, 0),
        engine::Color::fromRgb255(255, 167, 213), engine::Color::fromRgb255(251, 224, 21)};
    // The sky indexes the first two entries directly for the two cloud styles, so the list must
    // keep at least two.
    std::vector<std::string> bgImages{"bgCloud.png", "bgCloud2.png", "bgCloud.png", "bgCloud.png", "bgCloud.png"};
    double timeToShowAll = 1500;
    std::array<int, 17> timeBeforePeek{500, 500, 500, 500, 500, 500, 500, 500, 500,
                                       500, 500, 500, 500, 500, 500, 500, 500};
    double timeToFlip = 50;
    double showCardsDelay = 0;
    std::array<double, 10> showCardsDelayNum{300, 300, 300, 400, 500, 600, 700, 800, 900, 1000};
    double timeToShowWin = 1000;
    double floatRange = 5;
    double rotationRange = 0.06;
    double rotationRate = 40;
    double scaleCards = 0.8;
    // Even indexes are multiples of 83.2 and each odd one lies 40 below the entry before it: 83.2,
    // 83.2 + 40 = 123.2, 2 * 83.2 = 166.4.
    std::array<double, 9> rowPosition{83.2, 123.2, 166.4, 206.4, 249.6, 289.6, 332.8, 372.8, 416};
    int currentCardChannel = 18;
    int currentWrongChannel = 19;
    int currentCountChannel = 24;
    int currentPopChannel = 26;
    int currentCharNameChannel = 9;
};

}  // namespace core
