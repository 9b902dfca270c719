/*
 * Ties the text names of vocabulary lists to the members of core::Vocabulary that hold them, so
 * code that has only a name, or that must treat several lists alike, can reach the data. Each
 * table row holds a pointer to member, which stores no data and becomes a list only when applied
 * to a Vocabulary object with the .* operator. The tables are split by element type, because one
 * array can hold only one pointer type. loadImageOptions walks placementTables this way to move
 * picture positions on the game's own copy.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/vocabulary.h"

namespace content {

// The vocabulary's lists by the names the data files and the sound catalogue use.
struct NamedNameList {
    const char* name;
    core::OneBasedList<std::string> core::Vocabulary::*list;
};
struct NamedPictureList {
    const char* name;
    core::OneBasedList<core::PictureEntry> core::Vocabulary::*list;
};
struct NamedEquationList {
    const char* name;
    core::OneBasedList<core::EquationPair> core::Vocabulary::*list;
};
struct NamedPlacementTable {
    const char* name;
    core::OneBasedList<core::OneBasedList<double>> core::Vocabulary::*table;
};

// The compiler does not check a name against its member: two swapped members of the same type
// still build, and the wrong list is then reached under each name.
inline constexpr NamedNameList nameLists[] = {
    {"firstImageSet", &core::Vocabulary::firstImageSet},
    {"secondImageSet", &core::Vocabulary::secondImageSet},
    {"thirdImageSet", &core::Vocabulary::thirdImageSet},
    {"fourthImageSet", &core::Vocabulary::fourthImageSet},
    {"fifthImageSet", &core::Vocabulary::fifthImageSet},
    {"sixthImageSet", &core::Vocabulary::sixthImageSet},
    {"dotImages", &core::Vocabulary::dotImages},
    {"howManyAreCategories", &core::Vocabulary::howManyAreCategories},
    {"howManyAreList", &core::Vocabulary::howManyAreList},
    {"firstShapeSet", &core::Vocabulary::firstShapeSet},
    {"secondShapeSet", &core::Vocabulary::secondShapeSet},
    {"thirdShapeSet", &core::Vocabulary::thirdShapeSet},
    {"firstColorSet", &core::Vocabulary::firstColorSet},
    {"secondColorSet", &core::Vocabulary::secondColorSet},
    {"thirdColorSet", &core::Vocabulary::thirdColorSet},
    {"fourthColorSet", &core::Vocabulary::fourthColorSet},
    {"pictureSet", &core::Vocabulary::pictureSet},
};

inline constexpr NamedPictureList pictureLists[] = {
    {"howManyImageList", &core::Vocabulary::howManyImageList},
    {"howManyGroupList", &core::Vocabulary::howManyGroupList},
    {"howManyApplesList", &core::Vocabulary::howManyApplesList},
    {"sequenceImageList", &core::Vocabulary::sequenceImageList},
    {"sequenceCardList", &core::Vocabulary::sequenceCardList},
};

inline constexpr NamedEquationList equationLists[] = {
    {"additionEquations3", &core::Vocabulary::additionEquations3},
    {"additionEquations5", &core::Vocabulary::additionEquations5},
    {"subtractionEquations3", &core::Vocabulary::subtractionEquations3},
    {"subtractionEquations5", &core::Vocabulary::subtractionEquations5},
};

// Listing a table here makes loadImageOptions shift it, once per listing, so a second row for the
// same member would move its pictures twice. From the third value of a row on, odd places gain
// halfW and even places gain halfH: with halves of 500 and 300, the row 1, 2, -40, 25 becomes 1,
// 2, 460, 325.
inline constexpr NamedPlacementTable placementTables[] = {
    {"howManyPositions", &core::Vocabulary::howManyPositions},
    {"howManyGroupPositions", &core::Vocabulary::howManyGroupPositions},
};

// The picture names of a list of names or of pictures, by the list's name; nothing for an unknown name.
std::optional<std::vector<std::string>> pictureNames(const core::Vocabulary& vocabulary, const std::string& listName);

}  // namespace content
