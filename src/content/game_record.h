#pragma once

#include <optional>
#include <string>
#include <vector>

namespace content {

// A record value that is either a whole number or the word "random".
struct NumberOrRandom {
    bool isRandom = false;
    int value = 0;

    static NumberOrRandom random() { return {true, 0}; }
    static NumberOrRandom number(int n) { return {false, n}; }
};

struct QuestionLines {
    std::string line1;  // empty: the game composes its own question
    std::string line2;
    double scale = 1;
    double offsetY = 0;
    double spacing = 0;
    double offsetX = 0;
};

struct EquationPlacement {
    double scale = 1;
    double offsetY = 0;
    double offsetX = 0;
};

struct CardOptions {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;
    int startRange = 1;
    int endRange = 1;
    int answerRange = 0;  // how far wrong choices may lie from the right answer
    std::string category;
};

struct MatchingOptions {
    std::string mode;  // "showme", or traditional matching
    int layout = 1;
    bool numRandom = false;
};

struct EquationsOptions {
    std::string sign;  // "+", "-" or "random"
    int numBlanks = 1;
    bool choiceOneBlank = false;
    bool choiceTwoBlank = false;
    bool answerBlank = true;
    int numChoices = 3;
    bool choicesRandom = true;
    double dotsOffsetX = 0;
    double dotsOffsetY = 0;
    double scale = 1;
};

struct CountingOptions {
    int rowNum = 1;
    int columnNum = 1;
    double spacing = 0;
    NumberOrRandom startNum;
    int skip = 1;
};

struct SequenceOptions {
    NumberOrRandom numChoices;
    NumberOrRandom startNum;
    NumberOrRandom numItems;
    int skip = 1;
    int patternLength = 1;
    NumberOrRandom blankLocation;
    double itemsScale = 1;
    double itemsSpacing = 0;
};

struct QuestionsOptions {
    std::string questionType1;
    std::string questionType2;  // a fixed value (numbers written in digits), "random", "FirstLast", ...
    int numAnswers = 1;
    int numChoices = 3;
    bool scattered = false;
    NumberOrRandom imageCount;
    NumberOrRandom skip;
};

// One game of a level. Exactly the record of its gameType is present.
struct GameRecord {
    std::string gameType;
    bool nextWaypoint = false;
    double grayBGY = 0;
    QuestionLines question;
    EquationPlacement equation;
    CardOptions cards;
    std::optional<MatchingOptions> matching;
    std::optional<EquationsOptions> equations;
    std::optional<CountingOptions> counting;
    std::optional<SequenceOptions> sequence;
    std::optional<QuestionsOptions> questions;
};

// The games of one level, "game1" first.
struct LevelGames {
    std::vector<GameRecord> games;

    int count() const { return static_cast<int>(games.size()); }
    const GameRecord& game(int n) const { return games.at(static_cast<std::size_t>(n - 1)); }
};

}  // namespace content
