#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/modes.h"

namespace content {
struct LevelGames;
struct GameRecord;
struct QuestionLines;
struct EquationPlacement;
struct CardOptions;
struct MatchingOptions;
struct EquationsOptions;
struct CountingOptions;
struct SequenceOptions;
struct QuestionsOptions;
}  // namespace content

namespace core {

// One number of an equation: a whole number once it is known, or the blank marker while it is still to be
// filled. The integer 0 is an ordinary value; only the blank marker means "not filled".
struct EquationNumber {
    std::optional<int> value;

    static EquationNumber blank() { return {}; }
    static EquationNumber of(int number) { return {number}; }
    bool isBlank() const { return !value.has_value(); }
    bool operator==(const EquationNumber&) const = default;
};

// The sign of an equation, as the equation row shows it.
enum class Sign { plus, minus };

constexpr std::string_view signText(Sign sign) { return sign == Sign::plus ? "+" : "-"; }

// The game options that the game-record decoding writes, with their start values. A kind of game sets only
// its own options; the others keep the values of an earlier game.
struct GameOptions {
    // The records of the level and of the current game (owned by the game's content records).
    const content::LevelGames* levelOptions = nullptr;
    const content::GameRecord* gameOptions = nullptr;
    const content::QuestionLines* questionOptions = nullptr;
    const content::EquationPlacement* equationOptions = nullptr;
    const content::CardOptions* cardOptions = nullptr;
    const content::MatchingOptions* matchingOptions = nullptr;
    const content::EquationsOptions* equationsOptions = nullptr;
    const content::CountingOptions* countingOptions = nullptr;
    const content::SequenceOptions* sequenceOptions = nullptr;
    const content::QuestionsOptions* questionsOptions = nullptr;

    bool nextWaypoint = false;
    GameplayMode gameplayMode = GameplayMode::showMeMatching;
    int gameplayMatch = 1;
    int layout = 0;
    int startRange = 1;
    int endRange = 10;
    bool orderRandom = false;

    int numChoices = 4;
    bool choicesOrderRand = true;
    std::string numOrGroup = "both";
    Sign equationSign = Sign::minus;
    int numBlanks = 3;
    bool choiceOneBlank = true;
    bool choiceTwoBlank = true;
    bool answerBlank = true;
    EquationNumber choiceOne;
    EquationNumber choiceTwo;
    EquationNumber answer;

    int startNumber = 1;
    int row = 0;
    int column = 0;
    double spacing = 0;
    // Pictures of a sequence or question game; 0 while the game draws its own count (the apples questions).
    int imageCount = 0;

    std::string question;
    // The question's second part: a picture or category name, "most", "least", "first", "last", or a number
    // written out in digits (the apples targets, the sum to make).
    std::string questionTwo;
    int numAnswers = 1;
    int groupSkip = 1;
    bool imagesScattered = false;
    std::string appleGameImage;
    int howManyAnswer = 0;
    int shapeAnswer = 0;

    // Memories of earlier random choices, so that a choice does not come up twice in a row. prevGame is
    // cleared when a level closes; the others last for the whole run.
    std::optional<int> prevGame;
    std::optional<int> prevSign;
    std::optional<int> prevImage;
    std::optional<int> prevGroupImage;
    std::optional<int> prevApples;
    std::optional<int> prevItem;
    std::optional<int> prevAddGame;

    // The latest draws themselves.
    std::optional<int> randomSign;
    std::optional<int> randomAnswer;
    std::optional<int> randomGame;
    std::optional<int> randomImage;
    std::optional<int> randomGroupImage;
    std::optional<int> randomItem;
    std::optional<int> randomShape;

    // The second part as a number, for the questions whose second part is one.
    std::optional<int> questionTwoNumber() const {
        int number = 0;
        auto [end, error] = std::from_chars(questionTwo.data(), questionTwo.data() + questionTwo.size(), number);
        if (error != std::errc{} || end != questionTwo.data() + questionTwo.size()) return std::nullopt;
        return number;
    }
};

}  // namespace core
