#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/named_values.h"

namespace content {

enum class GameKind { matching, equation, counting, sequence, question };

inline constexpr Named<GameKind> gameKindNames[] = {{GameKind::matching, "matching"},
                                                    {GameKind::equation, "equation"},
                                                    {GameKind::counting, "counting"},
                                                    {GameKind::sequence, "sequence"},
                                                    {GameKind::question, "question"}};

// What the cards show. Which categories a kind of game takes is the content check's business.
enum class CardCategory {
    // equation, question, counting and sequence games
    numbers, groups, dots, numbersDots, both, shape, shapeItem, color, colorItem, all, items,
    // matching games
    numbersToNumbers, numbersToGroups, groupsToGroups, dotsToDots, numbersToDots, shapeToShape, shapeToShapeItem,
    shapeItemToShapeItem, colorToColor, colorToColorItem, colorItemToColorItem, colorToWord, colorItemToWord, item,
};

inline constexpr Named<CardCategory> cardCategoryNames[] = {
    {CardCategory::numbers, "numbers"},
    {CardCategory::groups, "groups"},
    {CardCategory::dots, "dots"},
    {CardCategory::numbersDots, "numbersDots"},
    {CardCategory::both, "both"},
    {CardCategory::shape, "shape"},
    {CardCategory::shapeItem, "shapeItem"},
    {CardCategory::color, "color"},
    {CardCategory::colorItem, "colorItem"},
    {CardCategory::all, "all"},
    {CardCategory::items, "items"},
    {CardCategory::numbersToNumbers, "numbersToNumbers"},
    {CardCategory::numbersToGroups, "numbersToGroups"},
    {CardCategory::groupsToGroups, "groupsToGroups"},
    {CardCategory::dotsToDots, "dotsToDots"},
    {CardCategory::numbersToDots, "numbersToDots"},
    {CardCategory::shapeToShape, "shapeToShape"},
    {CardCategory::shapeToShapeItem, "shapeToShapeItem"},
    {CardCategory::shapeItemToShapeItem, "shapeItemToShapeItem"},
    {CardCategory::colorToColor, "colorToColor"},
    {CardCategory::colorToColorItem, "colorToColorItem"},
    {CardCategory::colorItemToColorItem, "colorItemToColorItem"},
    {CardCategory::colorToWord, "colorToWord"},
    {CardCategory::colorItemToWord, "colorItemToWord"},
    {CardCategory::item, "item"},
};

enum class EquationSign { plus, minus, random };

inline constexpr Named<EquationSign> equationSignNames[] = {
    {EquationSign::plus, "+"}, {EquationSign::minus, "-"}, {EquationSign::random, "random"}};

// The question kinds a record can ask; the decoding may rewrite the apples kind into its long forms.
enum class QuestionKind {
    howMany, howManyAre, howManyApples, whichNumberIs, whichCardHasThe, whichTwoAddUpTo, whichOneIsA, whichOneIsAn,
};

inline constexpr Named<QuestionKind> questionKindNames[] = {
    {QuestionKind::howMany, "How many"},
    {QuestionKind::howManyAre, "How many are"},
    {QuestionKind::howManyApples, "How many apples"},
    {QuestionKind::whichNumberIs, "Which number is"},
    {QuestionKind::whichCardHasThe, "Which card has the"},
    {QuestionKind::whichTwoAddUpTo, "Which 2 numbers add up to"},
    {QuestionKind::whichOneIsA, "Which one is a"},
    {QuestionKind::whichOneIsAn, "Which one is an"},
};

constexpr std::string_view nameOf(GameKind kind) { return nameIn(gameKindNames, kind); }
constexpr std::string_view nameOf(CardCategory category) { return nameIn(cardCategoryNames, category); }
constexpr std::string_view nameOf(EquationSign sign) { return nameIn(equationSignNames, sign); }
constexpr std::string_view nameOf(QuestionKind kind) { return nameIn(questionKindNames, kind); }

// A record value that is either a whole number or the word "random".
struct NumberOrRandom {
    bool isRandom = false;
    int value = 0;

    static NumberOrRandom random() { return {true, 0}; }
    static NumberOrRandom number(int n) { return {false, n}; }
};

// The second part of a question: one of the words the decoding resolves, a whole number (the sum to make),
// or a fixed name (a picture) as written.
struct QuestionPart {
    enum class Form { random, firstLast, mostLeast, add, subtract, number, name };

    Form form = Form::random;
    int number = 0;    // the number form's value
    std::string name;  // the name form's text

    static QuestionPart of(Form form) { return {form, 0, {}}; }
    static QuestionPart ofNumber(int n) { return {Form::number, n, {}}; }
    static QuestionPart ofName(std::string text) { return {Form::name, 0, std::move(text)}; }
    bool is(Form other) const { return form == other; }
    // The part as the record writes it (numbers in digits).
    std::string text() const;
};

inline constexpr Named<QuestionPart::Form> questionPartWords[] = {
    {QuestionPart::Form::random, "random"}, {QuestionPart::Form::firstLast, "FirstLast"},
    {QuestionPart::Form::mostLeast, "MostLeast"}, {QuestionPart::Form::add, "add"},
    {QuestionPart::Form::subtract, "subtract"}};

inline std::string QuestionPart::text() const {
    if (form == Form::number) return std::to_string(number);
    if (form == Form::name) return name;
    return std::string(nameIn(questionPartWords, form));
}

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
    CardCategory category = CardCategory::numbers;
};

struct MatchingOptions {
    bool showMe = false;  // mode "showme"; any other mode is traditional matching
    int layout = 1;
    bool numRandom = false;
};

struct EquationsOptions {
    EquationSign sign = EquationSign::plus;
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
    QuestionKind questionType1 = QuestionKind::howMany;
    QuestionPart questionType2;
    int numAnswers = 1;
    int numChoices = 3;
    bool scattered = false;
    NumberOrRandom imageCount;
    NumberOrRandom skip;
};

// One game of a level. Exactly the record of its gameType is present.
struct GameRecord {
    GameKind gameType = GameKind::matching;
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
    bool has(int n) const { return n >= 1 && n <= count(); }
    const GameRecord& game(int n) const { return games.at(static_cast<std::size_t>(n - 1)); }
};

}  // namespace content
