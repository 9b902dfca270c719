#pragma once

#include <string>

#include "core/state/one_based_list.h"

namespace core {

// A picture named in a record list: its name is its image and the key of its spoken word.
struct PictureEntry {
    std::string image;
    bool operator==(const PictureEntry&) const = default;
};

// One small equation: its first and second operand.
struct EquationPair {
    int first = 0;
    int second = 0;
    bool operator==(const EquationPair&) const = default;
};

// The card vocabulary. Lists that share an index describe the same quantity, shape or colour.
struct Vocabulary {
    OneBasedList<std::string> firstImageSet;   // number words, 1 to 100
    OneBasedList<std::string> secondImageSet;  // pictures of n things, three families
    OneBasedList<std::string> thirdImageSet;
    OneBasedList<std::string> fourthImageSet;
    OneBasedList<std::string> fifthImageSet;  // dot cards, two styles
    OneBasedList<std::string> sixthImageSet;
    OneBasedList<std::string> dotImages;  // strips of n dots shown with an equation's numbers

    OneBasedList<std::string> howManyAreCategories;
    OneBasedList<std::string> howManyAreList;  // colour-major: colour c, shape s at c * 3 + 1 + s
    OneBasedList<PictureEntry> howManyImageList;
    OneBasedList<PictureEntry> howManyGroupList;
    OneBasedList<PictureEntry> howManyApplesList;
    OneBasedList<PictureEntry> sequenceImageList;
    OneBasedList<PictureEntry> sequenceCardList;

    OneBasedList<std::string> firstShapeSet;
    OneBasedList<std::string> secondShapeSet;
    OneBasedList<std::string> thirdShapeSet;
    OneBasedList<std::string> firstColorSet;
    OneBasedList<std::string> secondColorSet;
    OneBasedList<std::string> thirdColorSet;
    OneBasedList<std::string> fourthColorSet;  // colour-word cards, for matching colours with their words
    OneBasedList<std::string> pictureSet;

    // Rows 1-10: 0, the picture scale, then one (x, y) pair per scattered picture, in canvas units.
    // Rows 11-20: the spacing of pictures in a line and their scale.
    OneBasedList<OneBasedList<double>> howManyPositions;
    OneBasedList<OneBasedList<double>> howManyGroupPositions;

    // Walked in order by the equation game and shuffled at every level start.
    OneBasedList<EquationPair> additionEquations3;
    OneBasedList<EquationPair> additionEquations5;
    OneBasedList<EquationPair> subtractionEquations3;
    OneBasedList<EquationPair> subtractionEquations5;
};

}  // namespace core
