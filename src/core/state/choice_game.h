#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/owned.h"
#include "engine/timers.h"

namespace core {

// The choice games (equations, questions, sequences): their rows of choice cards and what a pick needs.
struct ChoiceGameState {
    // Cards in the first and second row now, and at the start; the rows shrink as cards leave them.
    int row = 0, totalRow = 0, rowTwo = 0, totalRowTwo = 0, numRows = 1;
    std::vector<int> randomNumbers;  // the choice values in card order while the cards are made
    // The card group's children stand where the row layout puts them, less this shift that centres the
    // group on its cards.
    engine::Point layoutShift;

    // The values remembered from the last drawn addition and subtraction, for the whole run.
    std::optional<int> prevEquationAddGame;
    std::optional<int> prevEquationSubGame;

    bool choiceOneComplete = false;  // the two-number question's first number is popping
    int fillsInFlight = 0;           // right picks whose card has not landed yet
    std::vector<int> spentIds;       // cards that left their row: filled into a blank, or fallen away

    // The pending steps after a wrong pick of a one-answer question or a sequence.
    engine::OwnedTimer fixCardsTimer;
    engine::OwnedTimer buttonsActiveTimer;
    engine::OwnedTimer showCursorTimer;

    // The sequence row: its values, the repeating unit of a picture row, the blank and its value.
    std::vector<int> pattern;
    std::vector<int> sequence;
    int location = 0;
    int sequenceAnswer = 0;

    // How many of the shown shapes are blue, red, green, circles, squares, triangles.
    std::array<int, 6> howManyAreNum{};
    int questionAnswer = 0;  // the right value of a one-answer question with one right value
};

}  // namespace core
