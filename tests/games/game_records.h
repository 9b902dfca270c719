#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/json_fields.h"
#include "content/record_readers.h"

namespace games_tests {

// A game record written as the content files write it, read by the game's own reader.
inline content::GameRecord gameRecord(const nlohmann::json& json) {
    std::vector<std::string> problems;
    auto record = content::readGameRecord(content::FieldReader(json, "test record", problems));
    EXPECT_TRUE(problems.empty()) << problems.front();
    return record;
}

// The fields every record of the tests shares, with the cards' height and the blocks of its kind.
inline nlohmann::json recordOf(const char* gameType, double cardsOffsetY, nlohmann::json kind) {
    nlohmann::json record = {
        {"gameType", gameType},
        {"nextWaypoint", false},
        {"grayBGY", 140},
        {"question", {{"line1", ""}, {"line2", ""}, {"scale", 1}, {"offsetY", -32}, {"spacing", 20}, {"offsetX", 0}}},
        {"cards",
         {{"scale", 0.8}, {"offsetX", 0}, {"offsetY", cardsOffsetY}, {"startRange", 1}, {"endRange", 10}, {"answerRange", 0},
          {"category", "numbers"}}}};
    record.update(kind);
    return record;
}

inline const nlohmann::json equationPlacement = {{"scale", 0.9}, {"offsetY", 0}, {"offsetX", 0}};

// A record of the kind's base with the given fields changed (an object changes only the fields it names).
inline content::GameRecord matching(const nlohmann::json& changes) {
    auto record = recordOf("matching", 8, {{"matching", {{"mode", "showme"}, {"layout", 1}, {"numRandom", true}}}});
    record.merge_patch(changes);
    return gameRecord(record);
}

inline content::GameRecord equation(const nlohmann::json& changes) {
    auto record = recordOf("equation", 60,
                           {{"equation", equationPlacement},
                            {"equations",
                             {{"sign", "+"}, {"numBlanks", 1}, {"choiceOneBlank", false}, {"choiceTwoBlank", false},
                              {"answerBlank", true}, {"numChoices", 3}, {"choicesRandom", true}, {"dotsOffsetX", 0},
                              {"dotsOffsetY", 45}, {"scale", 0.9}}}});
    record["cards"]["answerRange"] = 2;
    record.merge_patch(changes);
    return gameRecord(record);
}

inline content::GameRecord question(const nlohmann::json& changes) {
    auto record = recordOf("question", 60,
                           {{"equation", equationPlacement},
                            {"questions",
                             {{"questionType2", "random"}, {"numAnswers", 1}, {"numChoices", 3}, {"scattered", true},
                              {"imageCount", "random"}, {"skip", 1}}}});
    record.merge_patch(changes);
    return gameRecord(record);
}

inline nlohmann::json lines(const char* first, const char* second) { return {{"question", {{"line1", first}, {"line2", second}}}}; }

// Games of one exact form each. The tests keep their own, so that a new course leaves their boards,
// timelines, judged values and reference pictures as they are.

// Matching numbers, all faces up.
inline content::GameRecord numbersShowMe() {
    return matching({{"nextWaypoint", true}, {"question", {{"line1", "Find the matching numbers!"}}},
                     {"cards", {{"category", "numbersToNumbers"}}}});
}

// Numbers to pictures of that many, face down.
inline content::GameRecord numbersToPicturesTurned() {
    auto changes = lines("Touch a number, then", "the picture with that many.");
    changes.update({{"cards", {{"category", "numbersToGroups"}}}, {"matching", {{"mode", "traditional"}, {"layout", 3}}}});
    return matching(changes);
}

// Pictures of the same number of things, all faces up.
inline content::GameRecord picturesShowMe() {
    auto changes = lines("Find pictures with", "the same number of things!");
    changes.update({{"nextWaypoint", true}, {"cards", {{"category", "groupsToGroups"}}}, {"matching", {{"layout", 4}}}});
    return matching(changes);
}

// Eight colours, all faces up.
inline content::GameRecord coloursShowMe() {
    return matching({{"nextWaypoint", true}, {"question", {{"line1", "Find the matching colors!"}}},
                     {"cards", {{"scale", 0.65}, {"endRange", 8}, {"category", "colorToColor"}}}, {"matching", {{"layout", 12}}}});
}

// Ten cards of colours and things of that colour, face down.
inline content::GameRecord coloursToThingsTurned() {
    auto changes = lines("Touch a color, then a thing", "of the same color.");
    changes.update({{"cards", {{"scale", 0.65}, {"endRange", 8}, {"category", "colorToColorItem"}}},
                    {"matching", {{"mode", "traditional"}, {"layout", 15}}}});
    return matching(changes);
}

// Things to the names of their colours, all faces up.
inline content::GameRecord thingsToColourWordsShowMe() {
    auto changes = lines("Match each thing", "to the name of its color!");
    changes.update({{"cards", {{"endRange", 8}, {"category", "colorItemToWord"}}}, {"matching", {{"layout", 2}}}});
    return matching(changes);
}

// Ten cards of shapes and things of that shape, face down.
inline content::GameRecord shapesToThingsTurned() {
    auto changes = lines("Touch a shape, then a thing", "with the same shape.");
    changes.update({{"nextWaypoint", true}, {"cards", {{"scale", 0.65}, {"category", "shapeToShapeItem"}}},
                    {"matching", {{"mode", "traditional"}, {"layout", 13}}}});
    return matching(changes);
}

// 3 + 2 = ? from the small list to 5, with dot strips.
inline content::GameRecord smallAdditionWithDots() {
    return equation(
        {{"nextWaypoint", true}, {"cards", {{"startRange", 0}, {"endRange", 5}, {"answerRange", 1}, {"category", "numbersDots"}}}});
}

// 3 + 2 = ? from the small list to 5, choices within 2.
inline content::GameRecord smallAddition() { return equation({{"cards", {{"startRange", 0}, {"endRange", 5}}}}); }

// 3 + ? = 5 to 10, three choices.
inline content::GameRecord missingSecondAddend() {
    return equation({{"nextWaypoint", true}, {"equations", {{"choiceTwoBlank", true}, {"answerBlank", false}}}});
}

// 6 - ? = ? to 10, four choices.
inline content::GameRecord subtractionSecondAndAnswerBlank() {
    return equation({{"equations", {{"sign", "-"}, {"numBlanks", 2}, {"choiceTwoBlank", true}, {"numChoices", 4}}}});
}

// ? - ? = 2 to 10, four choices.
inline content::GameRecord subtractionFirstAndSecondBlank() {
    return equation({{"nextWaypoint", true},
                     {"equations",
                      {{"sign", "-"}, {"numBlanks", 2}, {"choiceOneBlank", true}, {"choiceTwoBlank", true}, {"answerBlank", false},
                       {"numChoices", 4}}}});
}

// ? +/- ? = ? to 12, six choices.
inline content::GameRecord threeBlanksEitherSign() {
    return equation({{"cards", {{"scale", 0.65}, {"offsetY", 80}, {"endRange", 12}}},
                     {"equations",
                      {{"sign", "random"}, {"numBlanks", 3}, {"choiceOneBlank", true}, {"choiceTwoBlank", true}, {"numChoices", 6}}}});
}

// Which 2 numbers add up to a sum to 5, three choices.
inline content::GameRecord twoNumbersMakeASum() {
    return question({{"nextWaypoint", true},
                     {"cards", {{"endRange", 5}}},
                     {"questions",
                      {{"questionType1", "Which 2 numbers add up to"}, {"numAnswers", 2}, {"scattered", false}, {"imageCount", 0}}}});
}

// How many, pictures of five things, 5 to 30.
inline content::GameRecord howManyInFives() {
    return question({{"cards", {{"startRange", 5}, {"endRange", 30}, {"answerRange", 5}}},
                     {"questions", {{"questionType1", "How many"}, {"skip", 5}}}});
}

// How many are (a colour or shape), 4 to 9.
inline content::GameRecord howManyAre() {
    return question({{"cards", {{"startRange", 4}, {"endRange", 9}, {"answerRange", 2}}}, {"questions", {{"questionType1", "How many are"}}}});
}

// How many more apples to make a number to 5.
inline content::GameRecord howManyMoreApples() {
    return question({{"cards", {{"startRange", 2}, {"endRange", 5}, {"answerRange", 2}}},
                     {"questions", {{"questionType1", "How many apples"}, {"questionType2", "add"}}}});
}

// How many apples to take away, 1 to 5.
inline content::GameRecord howManyApplesToTakeAway() {
    return question({{"cards", {{"endRange", 5}, {"answerRange", 2}}},
                     {"questions", {{"questionType1", "How many apples"}, {"questionType2", "subtract"}}}});
}

// Which number comes first or last, 11 to 20.
inline content::GameRecord whichNumberFirstOrLast() {
    return question({{"nextWaypoint", true},
                     {"cards", {{"startRange", 11}, {"endRange", 20}, {"answerRange", 4}}},
                     {"questions", {{"questionType1", "Which number is"}, {"questionType2", "FirstLast"}}}});
}

// Which one is a shape, 5 to 10, four choices.
inline content::GameRecord whichShape() {
    return question({{"nextWaypoint", true},
                     {"cards", {{"startRange", 5}, {"answerRange", 5}, {"category", "shape"}}},
                     {"questions", {{"questionType1", "Which one is a"}, {"numChoices", 4}}}});
}

// Which one is a colour, 1 to 4.
inline content::GameRecord whichColour() {
    return question({{"cards", {{"endRange", 4}, {"answerRange", 3}, {"category", "color"}}}, {"questions", {{"questionType1", "Which one is a"}}}});
}

}  // namespace games_tests
