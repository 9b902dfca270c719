#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/state/modes.h"

namespace content {
enum class CardCategory;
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

// The row an equation game fills, and the two-number question with it: the sign, which places are blanks,
// and the numbers known so far.
struct EquationRow {
    Sign equationSign = Sign::plus;
    int numBlanks = 3;
    bool choiceOneBlank = true;
    bool choiceTwoBlank = true;
    bool answerBlank = true;
    EquationNumber choiceOne;
    EquationNumber choiceTwo;
    EquationNumber answer;
};

struct MatchingGameOptions {
    const content::MatchingOptions* matchingOptions = nullptr;
    GameplayMode gameplayMode = GameplayMode::showMeMatching;
    int gameplayMatch = 1;  // which pairs are dealt, by the record's category
    int layout = 0;
    bool orderRandom = false;
};

struct EquationGameOptions {
    const content::EquationsOptions* equationsOptions = nullptr;
    EquationRow row;
    int numChoices = 4;
    bool choicesOrderRand = true;
    content::CardCategory numOrGroup{};  // the record's category
};

struct CountingGameOptions {
    const content::CountingOptions* countingOptions = nullptr;
    int gameplayMatch = 1;  // what the cards show, by the record's category
    int startNumber = 1;
    int row = 0;
    int column = 0;
    double spacing = 0;
    // Whether the board is dealt in random order: the counting record has no say, the last equation game's
    // shuffle flag decides (true before any).
    bool choicesOrderRand = true;
    int numChoices = 0;  // the cards on the board, once it is dealt
};

struct SequenceGameOptions {
    const content::SequenceOptions* sequenceOptions = nullptr;
    int numChoices = 4;
    int startNumber = 1;
    int imageCount = 0;  // the items of the row
};

// What a question asks, from its text and its second part.
enum class Ask { howMany, howManyAre, applesToMake, applesToTakeAway, whichOne, most, least, first, last, sum, other };

struct QuestionGameOptions {
    const content::QuestionsOptions* questionsOptions = nullptr;
    EquationRow row;  // the two-number question's sum
    int numChoices = 4;
    content::CardCategory numOrGroup{};  // the record's category
    std::string question;
    // The question's second part: a picture or category name, "most", "least", "first", "last", or a number
    // written out in digits (the apples targets, the sum to make).
    std::string questionTwo;
    int numAnswers = 1;
    int groupSkip = 1;
    bool imagesScattered = false;
    // The pictures shown; 0 while the game draws its own count (the apples questions).
    int imageCount = 0;
    std::string appleGameImage;
    int howManyAnswer = 0;
    int shapeAnswer = 0;

    Ask ask() const {
        if (question == "How many") return Ask::howMany;
        if (question == "How many are") return Ask::howManyAre;
        if (question == "How many more apples do you need to make") return Ask::applesToMake;
        if (question == "How many apples do you need to take away to leave") return Ask::applesToTakeAway;
        if (questionTwo == "most") return Ask::most;
        if (questionTwo == "least") return Ask::least;
        if (questionTwo == "first") return Ask::first;
        if (questionTwo == "last") return Ask::last;
        if (question == "Which 2 numbers add up to") return Ask::sum;
        if (question == "Which one is a" || question == "Which one is an") return Ask::whichOne;
        return Ask::other;
    }

    // The second part as a number, for the questions whose second part is one.
    std::optional<int> questionTwoNumber() const {
        int number = 0;
        auto [end, error] = std::from_chars(questionTwo.data(), questionTwo.data() + questionTwo.size(), number);
        if (error != std::errc{} || end != questionTwo.data() + questionTwo.size()) return std::nullopt;
        return number;
    }
};

using KindOptions = std::variant<MatchingGameOptions, EquationGameOptions, CountingGameOptions, SequenceGameOptions,
                                 QuestionGameOptions>;

// The game being played: the records it was decoded from, what every kind takes from them, and the options
// of its own kind. The decoding makes it afresh for every game, so a kind never reads what another left;
// asking for the options of another kind than the current one throws.
struct GameOptions {
    // The records of the level and of the current game (owned by the game's content records).
    const content::LevelGames* levelOptions = nullptr;
    const content::GameRecord* gameOptions = nullptr;
    const content::QuestionLines* questionOptions = nullptr;
    const content::EquationPlacement* equationOptions = nullptr;
    const content::CardOptions* cardOptions = nullptr;

    bool nextWaypoint = false;
    int startRange = 1;
    int endRange = 10;
    KindOptions kind;

    GameplayMode gameplayMode() const {
        if (const auto* matching = std::get_if<MatchingGameOptions>(&kind)) return matching->gameplayMode;
        if (std::holds_alternative<EquationGameOptions>(kind)) return GameplayMode::equation;
        if (std::holds_alternative<CountingGameOptions>(kind)) return GameplayMode::counting;
        if (std::holds_alternative<SequenceGameOptions>(kind)) return GameplayMode::sequence;
        return GameplayMode::question;
    }

    MatchingGameOptions& matching() { return std::get<MatchingGameOptions>(kind); }
    const MatchingGameOptions& matching() const { return std::get<MatchingGameOptions>(kind); }
    EquationGameOptions& equation() { return std::get<EquationGameOptions>(kind); }
    const EquationGameOptions& equation() const { return std::get<EquationGameOptions>(kind); }
    CountingGameOptions& counting() { return std::get<CountingGameOptions>(kind); }
    const CountingGameOptions& counting() const { return std::get<CountingGameOptions>(kind); }
    SequenceGameOptions& sequence() { return std::get<SequenceGameOptions>(kind); }
    const SequenceGameOptions& sequence() const { return std::get<SequenceGameOptions>(kind); }
    QuestionGameOptions& question() { return std::get<QuestionGameOptions>(kind); }
    const QuestionGameOptions& question() const { return std::get<QuestionGameOptions>(kind); }

    // The equation row of an equation game or of a question.
    EquationRow& equationRow() {
        if (auto* question = std::get_if<QuestionGameOptions>(&kind)) return question->row;
        return equation().row;
    }
    const EquationRow& equationRow() const {
        if (const auto* question = std::get_if<QuestionGameOptions>(&kind)) return question->row;
        return equation().row;
    }
};

// Memories of earlier random choices, so that a choice does not come up twice in a row, and the latest
// draws themselves. prevGame is cleared when a level closes; the others last for the whole run.
struct DrawMemory {
    std::optional<int> prevGame;
    std::optional<int> prevSign;
    std::optional<int> prevImage;
    std::optional<int> prevGroupImage;
    std::optional<int> prevApples;
    std::optional<int> prevItem;
    std::optional<int> prevAddGame;
    // The last drawn addition's and subtraction's values.
    std::optional<int> prevEquationAddGame;
    std::optional<int> prevEquationSubGame;
    int prevWiggle = 0;  // the card of the previous matching hint, never the next hint's

    std::optional<int> randomSign;
    std::optional<int> randomAnswer;
    std::optional<int> randomGame;
    std::optional<int> randomImage;
    std::optional<int> randomGroupImage;
    std::optional<int> randomItem;
    std::optional<int> randomShape;

    // The last equation game's shuffle flag, which the counting games after it follow.
    bool choicesOrderRand = true;
};

}  // namespace core
