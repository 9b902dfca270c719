#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/display.h"
#include "engine/geometry.h"
#include "engine/owned.h"
#include "engine/timers.h"

namespace core {

// The grey band and the pictures a choice game shows above its cards, with the shapes' counts of a "How
// many are". They outlive their game: a question may ask about the pictures of the one before it, and the
// next choice game clears them.
struct ChoicePictures {
    engine::Ref<engine::DisplayObject> howManyBackground;
    std::vector<engine::Ref<engine::DisplayObject>> howManyImages;
    engine::Ref<engine::Group> howManyGroup;
    // How many of the shown shapes are blue, red, green, circles, squares, triangles.
    std::array<int, 6> howManyAreNum{};
};

// The choice games (equations, questions, sequences): their rows of choice cards and what a pick needs.
struct ChoiceGameState {
    // Cards in the first and second row now, and at the start; the rows shrink as cards leave them.
    int row = 0, totalRow = 0, rowTwo = 0, totalRowTwo = 0, numRows = 1;
    std::vector<int> randomNumbers;  // the choice values in card order while the cards are made
    // The card group's children stand where the row layout puts them, less this shift that centres the
    // group on its cards.
    engine::Point layoutShift;

    bool choiceOneComplete = false;  // the two-number question's first number is popping
    int fillsInFlight = 0;           // right picks whose card has not landed yet
    std::vector<int> spentIds;       // cards that left their row: filled into a blank, or fallen away

    // The pending steps after a wrong pick of a one-answer question or a sequence.
    engine::OwnedTimer fixCardsTimer;
    engine::OwnedTimer buttonsActiveTimer;
    engine::OwnedTimer showCursorTimer;

    ChoicePictures pictures;
};

}  // namespace core
