/*
 * Supplies fixed records of matching, equation and question games for the tests. Each is written
 * as JSON text and passes through the game's own reader, whose complaints make the calling test
 * fail. Every call builds a new record, so a test may change its copy, for instance to ask for
 * seven choices instead of six, without affecting another. The tests lean on the exact values: a
 * different number of choices, set of blanks or range changes how many cards are dealt and which
 * of the expected numbers still hold.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/json_fields.h"
#include "content/record_readers.h"

namespace games_tests {

// A game record written as the content files write it, read by the game's own reader.
inline content::GameRecord gameRecord(const std::string& json) {
    // Collects what the reader objects to. It is declared before the reader and outlives it, so it
    // can be looked at afterwards.
    std::vector<std::string> problems;
    // Text that is not valid JSON makes parse throw, which ends the test here. Anything the reader
    // itself objects to goes into problems instead, and a record still comes back.
    auto record = content::readGameRecord(content::FieldReader(nlohmann::json::parse(json), "test record", problems));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    return record;
}

// Games of one exact form each. The tests keep their own, so that a new course leaves their boards,
// timelines, judged values and reference pictures as they are.

// Matching numbers, all faces up.
inline content::GameRecord numbersShowMe() {
    // The raw strings join into one JSON object with nothing put between them, so each piece must
    // carry its own commas and braces. Of the two modes used in these records, "showme" has all
    // cards face up and "traditional" has them face down.
    return gameRecord(
        R"({"gameType": "matching", "nextWaypoint": true, "grayBGY": 140, )"
        R"("question": {"line1": "Find the matching numbers!", "line2": "", "scale": 1, "offsetY": -32, )"
        R"("spacing": 20, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 8, "startRange": 1, )"
        R"("endRange": 10, "answerRange": 0, "category": "numbersToNumbers"}, "matching": {"mode": "showme", )"
        R"("layout": 1, "numRandom": true}})");
}

// Numbers to pictures of that many, face down.
inline content::GameRecord numbersToPicturesTurned() {
    // The two halves of a pair differ here, a number on one card and a picture on the other, and
    // the category names both sides. The prompt needs two lines, so line2 is filled as well.
    return gameRecord(
        R"({"gameType": "matching", "nextWaypoint": false, "grayBGY": 140, )"
        R"("question": {"line1": "Touch a number, then", "line2": "the picture with that many.", "scale": 1, )"
        R"("offsetY": -32, "spacing": 20, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 8, )"
        R"("startRange": 1, "endRange": 10, "answerRange": 0, "category": "numbersToGroups"}, )"
        R"("matching": {"mode": "traditional", "layout": 3, "numRandom": true}})");
}

// Pictures of the same number of things, all faces up.
inline content::GameRecord picturesShowMe() {
    // Both halves are pictures, so a pair is made by the number of things shown and not by the
    // same picture.
    return gameRecord(
        R"({"gameType": "matching", "nextWaypoint": true, "grayBGY": 140, )"
        R"("question": {"line1": "Find pictures with", "line2": "the same number of things!", "scale": 1, )"
        R"("offsetY": -32, "spacing": 20, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 8, )"
        R"("startRange": 1, "endRange": 10, "answerRange": 0, "category": "groupsToGroups"}, )"
        R"("matching": {"mode": "showme", "layout": 4, "numRandom": true}})");
}

// Eight colours, all faces up.
inline content::GameRecord coloursShowMe() {
    // Colours are chosen by number through the same range fields as the numbers are. The range
    // ends at 8 because there are eight of them; 10, as in the number records, would run past the
    // last. The cards are scaled to 0.65 here instead of 0.8.
    return gameRecord(
        R"({"gameType": "matching", "nextWaypoint": true, "grayBGY": 140, )"
        R"("question": {"line1": "Find the matching colors!", "line2": "", "scale": 1, "offsetY": -32, )"
        R"("spacing": 20, "offsetX": 0}, "cards": {"scale": 0.65, "offsetX": 0, "offsetY": 8, "startRange": 1, )"
        R"("endRange": 8, "answerRange": 0, "category": "colorToColor"}, "matching": {"mode": "showme", )"
        R"("layout": 12, "numRandom": true}})");
}

// Ten cards of colours and things of that colour, face down.
inline content::GameRecord coloursToThingsTurned() {
    // The colours again run from 1 to 8, but the other half of a pair is a thing of that colour.
    // The category is spelled "color", unlike the function's name; it is a value that the reader
    // has to recognise, so the two spellings must not be evened out.
    return gameRecord(
        R"({"gameType": "matching", "nextWaypoint": false, "grayBGY": 140, )"
        R"("question": {"line1": "Touch a color, then a thing", "line2": "of the same color.", "scale": 1, )"
        R"("offsetY": -32, "spacing": 20, "offsetX": 0}, "cards": {"scale": 0.65, "offsetX": 0, "offsetY": 8, )"
        R"("startRange": 1, "endRange": 8, "answerRange": 0, "category": "colorToColorItem"}, )"
        R"("matching": {"mode": "traditional", "layout": 15, "numRandom": true}})");
}

// Things to the names of their colours, all faces up.
inline content::GameRecord thingsToColourWordsShowMe() {
    // The category names the thing first and the word second, the same order as in the prompt. The
    // range is still that of the eight colours, although no plain colour card is asked for.
    return gameRecord(
        R"({"gameType": "matching", "nextWaypoint": false, "grayBGY": 140, )"
        R"("question": {"line1": "Match each thing", "line2": "to the name of its color!", "scale": 1, )"
        R"("offsetY": -32, "spacing": 20, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 8, )"
        R"("startRange": 1, "endRange": 8, "answerRange": 0, "category": "colorItemToWord"}, )"
        R"("matching": {"mode": "showme", "layout": 2, "numRandom": true}})");
}

// Ten cards of shapes and things of that shape, face down.
inline content::GameRecord shapesToThingsTurned() {
    // Shapes run from 1 to 10, two further than the colours, so the range can't simply be copied
    // between the two kinds of record.
    return gameRecord(
        R"({"gameType": "matching", "nextWaypoint": true, "grayBGY": 140, )"
        R"("question": {"line1": "Touch a shape, then a thing", "line2": "with the same shape.", "scale": 1, )"
        R"("offsetY": -32, "spacing": 20, "offsetX": 0}, "cards": {"scale": 0.65, "offsetX": 0, "offsetY": 8, )"
        R"("startRange": 1, "endRange": 10, "answerRange": 0, "category": "shapeToShapeItem"}, )"
        R"("matching": {"mode": "traditional", "layout": 13, "numRandom": true}})");
}

// 3 + 2 = ? from the small list to 5, with dot strips.
inline content::GameRecord smallAdditionWithDots() {
    // Two similar keys hold different things: "equation" places and scales the equation on the
    // screen, while "equations" holds the sign, the blanks and the choices. numBlanks repeats the
    // number of blank flags that are true, here 1 for answerBlank alone, so they must be changed
    // together. The range starts at 0, which lets a shown number be 0 and so go without a dot
    // strip.
    return gameRecord(
        R"({"gameType": "equation", "nextWaypoint": true, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 0, )"
        R"("endRange": 5, "answerRange": 1, "category": "numbersDots"}, "equations": {"sign": "+", )"
        R"("numBlanks": 1, "choiceOneBlank": false, "choiceTwoBlank": false, "answerBlank": true, )"
        R"("numChoices": 3, "choicesRandom": true, "dotsOffsetX": 0, "dotsOffsetY": 45, "scale": 0.9}})");
}

// 3 + 2 = ? from the small list to 5, choices within 2.
inline content::GameRecord smallAddition() {
    // Differs from the record with dots in its category, its nextWaypoint and an answerRange of 2
    // instead of 1. Both addends are shown, and the test that collects the pairs depends on it,
    // because it reads both values straight from the options.
    return gameRecord(
        R"({"gameType": "equation", "nextWaypoint": false, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 0, )"
        R"("endRange": 5, "answerRange": 2, "category": "numbers"}, "equations": {"sign": "+", "numBlanks": 1, )"
        R"("choiceOneBlank": false, "choiceTwoBlank": false, "answerBlank": true, "numChoices": 3, )"
        R"("choicesRandom": true, "dotsOffsetX": 0, "dotsOffsetY": 45, "scale": 0.9}})");
}

// 3 + ? = 5 to 10, three choices.
inline content::GameRecord missingSecondAddend() {
    // Only choiceTwoBlank is true, so numBlanks is 1. The tap test lays the ids 1, 2 and 4 on the
    // cards, so numChoices must stay 3. The range begins at 1 and not at 0 as in the small sums.
    return gameRecord(
        R"({"gameType": "equation", "nextWaypoint": true, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 1, )"
        R"("endRange": 10, "answerRange": 2, "category": "numbers"}, "equations": {"sign": "+", )"
        R"("numBlanks": 1, "choiceOneBlank": false, "choiceTwoBlank": true, "answerBlank": false, )"
        R"("numChoices": 3, "choicesRandom": true, "dotsOffsetX": 0, "dotsOffsetY": 45, "scale": 0.9}})");
}

// 6 - ? = ? to 10, four choices.
inline content::GameRecord subtractionSecondAndAnswerBlank() {
    // Two flags are true, so numBlanks is 2. A pick for the second number then has to leave an
    // answer that another card shows: from 6, a 2 needs a 4 beside it. The tap test gives four
    // ids, to match numChoices.
    return gameRecord(
        R"({"gameType": "equation", "nextWaypoint": false, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 1, )"
        R"("endRange": 10, "answerRange": 2, "category": "numbers"}, "equations": {"sign": "-", )"
        R"("numBlanks": 2, "choiceOneBlank": false, "choiceTwoBlank": true, "answerBlank": true, )"
        R"("numChoices": 4, "choicesRandom": true, "dotsOffsetX": 0, "dotsOffsetY": 45, "scale": 0.9}})");
}

// ? - ? = 2 to 10, four choices.
inline content::GameRecord subtractionFirstAndSecondBlank() {
    // The answer is the one number shown, so the cards must hold two numbers with that difference,
    // such as 3 and 1 for 2. The first blank is filled before the second, which is why a card that
    // fits only the second is ignored at first.
    return gameRecord(
        R"({"gameType": "equation", "nextWaypoint": true, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 1, )"
        R"("endRange": 10, "answerRange": 2, "category": "numbers"}, "equations": {"sign": "-", )"
        R"("numBlanks": 2, "choiceOneBlank": true, "choiceTwoBlank": true, "answerBlank": false, )"
        R"("numChoices": 4, "choicesRandom": true, "dotsOffsetX": 0, "dotsOffsetY": 45, "scale": 0.9}})");
}

// ? +/- ? = ? to 12, six choices.
inline content::GameRecord threeBlanksEitherSign() {
    // All three flags are true, so numBlanks is 3, and the sign is left to chance. The cards are
    // smaller than in the other equation records, 0.65 against 0.8, and sit lower, at 80 instead
    // of 60. The test of the two rows raises numChoices to 7 on its own copy.
    return gameRecord(
        R"({"gameType": "equation", "nextWaypoint": false, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.65, "offsetX": 0, "offsetY": 80, "startRange": 1, )"
        R"("endRange": 12, "answerRange": 2, "category": "numbers"}, "equations": {"sign": "random", )"
        R"("numBlanks": 3, "choiceOneBlank": true, "choiceTwoBlank": true, "answerBlank": true, )"
        R"("numChoices": 6, "choicesRandom": true, "dotsOffsetX": 0, "dotsOffsetY": 45, "scale": 0.9}})");
}

// Which 2 numbers add up to a sum to 5, three choices.
inline content::GameRecord twoNumbersMakeASum() {
    // As with the equations, two similar keys differ: "question" holds the text lines and their
    // place, "questions" the kind of question and its choices. numAnswers is 2, so two cards have
    // to be picked. The tap test then writes 7 as the sum and 3, 4 and 6 on the cards, beyond this
    // range of 1 to 5. imageCount is a number here but the word "random" in the records below, so
    // the field takes either form.
    return gameRecord(
        R"({"gameType": "question", "nextWaypoint": true, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 1, )"
        R"("endRange": 5, "answerRange": 0, "category": "numbers"}, )"
        R"("questions": {"questionType1": "Which 2 numbers add up to", "questionType2": "random", )"
        R"("numAnswers": 2, "numChoices": 3, "scattered": false, "imageCount": 0, "skip": 1}})");
}

// How many, pictures of five things, 5 to 30.
inline content::GameRecord howManyInFives() {
    // With a skip of 5 the range from 5 to 30 holds six numbers: 5, 10, 15, 20, 25 and 30. The
    // answerRange is 5 too, one whole step; a smaller one would not reach the next multiple.
    return gameRecord(
        R"({"gameType": "question", "nextWaypoint": false, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 5, )"
        R"("endRange": 30, "answerRange": 5, "category": "numbers"}, )"
        R"("questions": {"questionType1": "How many", "questionType2": "random", "numAnswers": 1, )"
        R"("numChoices": 3, "scattered": true, "imageCount": "random", "skip": 5}})");
}

// How many are (a colour or shape), 4 to 9.
inline content::GameRecord howManyAre() {
    // Only the words "How many are" set this kind of question apart from the plain "How many". It
    // counts by ones, so answerRange 2 reaches two numbers to either side: 4 to 8 around 6.
    return gameRecord(
        R"({"gameType": "question", "nextWaypoint": false, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 4, )"
        R"("endRange": 9, "answerRange": 2, "category": "numbers"}, )"
        R"("questions": {"questionType1": "How many are", "questionType2": "random", "numAnswers": 1, )"
        R"("numChoices": 3, "scattered": true, "imageCount": "random", "skip": 1}})");
}

// How many more apples to make a number to 5.
inline content::GameRecord howManyMoreApples() {
    // questionType1 is the same as in the record for taking apples away, so questionType2, "add"
    // here, is what tells the two apart. The range begins at 2, not at 1 as it does there.
    return gameRecord(
        R"({"gameType": "question", "nextWaypoint": false, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 2, )"
        R"("endRange": 5, "answerRange": 2, "category": "numbers"}, )"
        R"("questions": {"questionType1": "How many apples", "questionType2": "add", "numAnswers": 1, )"
        R"("numChoices": 3, "scattered": true, "imageCount": "random", "skip": 1}})");
}

// How many apples to take away, 1 to 5.
inline content::GameRecord howManyApplesToTakeAway() {
    // "subtract" is the counterpart of "add" in the record above. Apart from that word, only
    // startRange differs, 1 instead of 2, so a change meant for both kinds of apple question has
    // to be made twice.
    return gameRecord(
        R"({"gameType": "question", "nextWaypoint": false, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 1, )"
        R"("endRange": 5, "answerRange": 2, "category": "numbers"}, )"
        R"("questions": {"questionType1": "How many apples", "questionType2": "subtract", "numAnswers": 1, )"
        R"("numChoices": 3, "scattered": true, "imageCount": "random", "skip": 1}})");
}

// Which number comes first or last, 11 to 20.
inline content::GameRecord whichNumberFirstOrLast() {
    // "FirstLast" covers both forms of the question, so a test that uses this record can't count
    // on one of them. The range holds ten numbers, 11 to 20, and an answerRange of 4 reaches only
    // part of it: 11 to 15 from 11.
    return gameRecord(
        R"({"gameType": "question", "nextWaypoint": true, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 11, )"
        R"("endRange": 20, "answerRange": 4, "category": "numbers"}, )"
        R"("questions": {"questionType1": "Which number is", "questionType2": "FirstLast", "numAnswers": 1, )"
        R"("numChoices": 3, "scattered": true, "imageCount": "random", "skip": 1}})");
}

// Which one is a shape, 5 to 10, four choices.
inline content::GameRecord whichShape() {
    // The question words are the same as in the colour record below; the category, "shape", makes
    // the difference. The range holds six shapes for four cards. An answerRange of 5 equals 10 -
    // 5, so no two shapes in the range lie further apart than that.
    return gameRecord(
        R"({"gameType": "question", "nextWaypoint": true, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 5, )"
        R"("endRange": 10, "answerRange": 5, "category": "shape"}, )"
        R"("questions": {"questionType1": "Which one is a", "questionType2": "random", "numAnswers": 1, )"
        R"("numChoices": 4, "scattered": true, "imageCount": "random", "skip": 1}})");
}

// Which one is a colour, 1 to 4.
inline content::GameRecord whichColour() {
    // Four colours are enough for three different cards. An answerRange of 3 equals 4 - 1, so
    // again the whole range lies within reach of any right colour; if endRange grows, answerRange
    // has to grow with it to keep this.
    return gameRecord(
        R"({"gameType": "question", "nextWaypoint": false, "grayBGY": 140, "question": {"line1": "", )"
        R"("line2": "", "scale": 1, "offsetY": -32, "spacing": 20, "offsetX": 0}, "equation": {"scale": 0.9, )"
        R"("offsetY": 0, "offsetX": 0}, "cards": {"scale": 0.8, "offsetX": 0, "offsetY": 60, "startRange": 1, )"
        R"("endRange": 4, "answerRange": 3, "category": "color"}, )"
        R"("questions": {"questionType1": "Which one is a", "questionType2": "random", "numAnswers": 1, )"
        R"("numChoices": 3, "scattered": true, "imageCount": "random", "skip": 1}})");
}

}  // namespace games_tests
