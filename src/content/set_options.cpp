#include "content/set_options.h"

#include <algorithm>
#include <map>

#include "content/decoding_rules.h"
#include "content/records.h"

namespace content {

namespace {

using Form = QuestionPart::Form;

// The number that tells the matching game which cards to deal, by its category.
std::optional<int> matchingNumber(CardCategory category) {
    static const std::map<CardCategory, int> numbers{
        {CardCategory::numbersToNumbers, 1},     {CardCategory::numbersToGroups, 2},   {CardCategory::groupsToGroups, 3},
        {CardCategory::dotsToDots, 4},           {CardCategory::numbersToDots, 5},     {CardCategory::shapeToShape, 6},
        {CardCategory::shapeToShapeItem, 7},     {CardCategory::shapeItemToShapeItem, 8},
        {CardCategory::colorToColor, 9},         {CardCategory::colorToColorItem, 10}, {CardCategory::colorItemToColorItem, 11},
        {CardCategory::colorToWord, 12},         {CardCategory::colorItemToWord, 13},  {CardCategory::item, 14}};
    auto found = numbers.find(category);
    return found == numbers.end() ? std::nullopt : std::optional<int>(found->second);
}

std::optional<int> countingNumber(CardCategory category) {
    switch (category) {
        case CardCategory::numbers: return 1;
        case CardCategory::groups: return 2;
        case CardCategory::dots: return 3;
        case CardCategory::all: return 4;
        default: return std::nullopt;
    }
}

// A category outside the kind's own keeps the number of the game before.
void setCategoryNumber(std::optional<int> number, int& into) {
    if (number) into = *number;
}

void takeRange(core::GameOptions& o, const GameRecord& record) {
    o.startRange = record.cards.startRange;
    o.endRange = record.cards.endRange;
}

void decodeMatching(core::GameOptions& o, const GameRecord& record) {
    const auto& matching = *record.matching;
    o.matchingOptions = &matching;
    o.nextWaypoint = record.nextWaypoint;
    o.gameplayMode = matching.showMe ? core::GameplayMode::showMeMatching : core::GameplayMode::traditionalMatching;
    takeRange(o, record);
    o.layout = matching.layout;
    setCategoryNumber(matchingNumber(record.cards.category), o.gameplayMatch);
    o.orderRandom = matching.numRandom;
}

void decodeEquation(core::GameOptions& o, const GameRecord& record, Draws& draws) {
    const auto& equations = *record.equations;
    o.equationsOptions = &equations;
    o.nextWaypoint = record.nextWaypoint;
    o.gameplayMode = core::GameplayMode::equation;
    takeRange(o, record);
    if (equations.sign == EquationSign::random) {
        o.randomSign = draws.notEqual({1, 2}, o.prevSign, "the sign");
        o.prevSign = o.randomSign;
        o.equationSign = *o.randomSign == 1 ? core::Sign::plus : core::Sign::minus;
    } else {
        o.equationSign = equations.sign == EquationSign::minus ? core::Sign::minus : core::Sign::plus;
    }
    o.numBlanks = equations.numBlanks;
    o.choiceOneBlank = equations.choiceOneBlank;
    o.choiceTwoBlank = equations.choiceTwoBlank;
    o.answerBlank = equations.answerBlank;
    o.numOrGroup = nameOf(record.cards.category);
    o.numChoices = equations.numChoices;
    o.choicesOrderRand = equations.choicesRandom;
}

void decodeCounting(core::GameOptions& o, const GameRecord& record, Draws& draws) {
    const auto& counting = *record.counting;
    o.countingOptions = &counting;
    o.nextWaypoint = record.nextWaypoint;
    o.gameplayMode = core::GameplayMode::counting;
    takeRange(o, record);
    setCategoryNumber(countingNumber(record.cards.category), o.gameplayMatch);
    o.row = counting.rowNum;
    o.column = counting.columnNum;
    // A random start leaves room for every card, counting on by the step, inside the range.
    if (counting.startNum.isRandom)
        o.startNumber = draws.from({o.startRange, o.endRange - o.row * o.column * counting.skip + 1});
    else
        o.startNumber = counting.startNum.value;
    o.spacing = counting.spacing;
}

void decodeSequence(core::GameOptions& o, const GameRecord& record, Draws& draws) {
    const auto& sequence = *record.sequence;
    o.sequenceOptions = &sequence;
    o.nextWaypoint = record.nextWaypoint;
    o.gameplayMode = core::GameplayMode::sequence;
    takeRange(o, record);
    // Both draws below want a small enough value: when none fits, the smallest comes closest.
    if (sequence.numChoices.isRandom)
        o.numChoices = draws.until({3, 5}, [&](int n) { return o.endRange - n > o.startRange; }, "the number of choices", 3);
    else
        o.numChoices = sequence.numChoices.value;
    if (sequence.numItems.isRandom) {
        o.randomAnswer = draws.notEqual({4, 10}, o.prevGame, "the number of items");
        o.imageCount = *o.randomAnswer;
    } else {
        o.imageCount = sequence.numItems.value;
    }
    if (sequence.startNum.isRandom)
        o.startNumber = draws.until({3, 5}, [&](int n) { return o.endRange - o.numChoices > n; }, "the first number", 3);
    else
        o.startNumber = sequence.startNum.value;
    o.startRange = draws.from({o.startRange, o.endRange - o.numChoices});
    o.prevGame = o.randomAnswer;
}

// Entry n of a list that the record's range indexes; a range beyond the list takes the nearest entry (the
// lists are never empty once loaded).
int indexWithin(const core::OneBasedList<std::string>& list, int n, const Draws& draws) {
    int within = std::clamp(n, 1, list.size());
    if (within != n) draws.note("entry " + std::to_string(n) + " is beyond its list; took " + std::to_string(within));
    return within;
}

void decodeHowManyPicture(core::GameOptions& o, const core::Vocabulary& vocabulary, Draws& draws) {
    o.randomImage = draws.notEqual({1, vocabulary.howManyImageList.size()}, o.prevImage, "the picture");
    o.prevImage = o.randomImage;
    o.questionTwo = vocabulary.howManyImageList[*o.randomImage].image;
    const std::map<int, Range> groupPictures{{2, {1, 2}}, {5, {3, 4}}, {10, {5, 6}}};
    if (auto group = groupPictures.find(o.groupSkip); group != groupPictures.end()) {
        o.randomGroupImage = draws.notEqual(group->second, o.prevGroupImage, "the group picture");
        o.questionTwo = vocabulary.howManyGroupList[*o.randomGroupImage].image;
    }
    o.prevGroupImage = o.randomGroupImage;
}

void decodeApplePicture(core::GameOptions& o, const core::Vocabulary& vocabulary, Draws& draws) {
    o.randomItem = draws.notEqual({1, vocabulary.howManyApplesList.size()}, o.prevApples, "the fruit");
    o.prevApples = o.randomItem;
    o.appleGameImage = vocabulary.howManyApplesList[*o.randomItem].image;
}

void decodeTargetSum(core::GameOptions& o, Draws& draws) {
    SumRecord record{o.startRange, o.endRange, o.numAnswers, o.numChoices};
    int sum = drawTargetSum(draws, record, o.prevAddGame);
    o.prevAddGame = sum;
    o.questionTwo = std::to_string(sum);
    o.answer = core::EquationNumber::of(sum);
    o.numBlanks = o.numAnswers == 2 ? 2 : 3;
}

void decodeWhichOneIs(core::GameOptions& o, const GameRecord& record, const core::Vocabulary& vocabulary, Draws& draws) {
    o.randomShape = draws.notEqual({o.startRange, o.endRange}, o.prevGame, "the shape or colour");
    o.prevGame = o.randomShape;
    auto category = record.cards.category;
    bool shapes = category == CardCategory::shape || category == CardCategory::shapeItem;
    const auto& names = shapes ? vocabulary.firstShapeSet : vocabulary.firstColorSet;
    o.shapeAnswer = indexWithin(names, *o.randomShape, draws);
    o.questionTwo = names[o.shapeAnswer];
}

// Fills the question's second part: the first rule that applies to the question wins.
void decodeQuestionTwo(core::GameOptions& o, const GameRecord& record, QuestionKind kind, Form second,
                       const core::Vocabulary& vocabulary, Draws& draws) {
    const auto& questions = *record.questions;
    if (kind == QuestionKind::howMany && second == Form::random) {
        decodeHowManyPicture(o, vocabulary, draws);
    } else if (kind == QuestionKind::howManyApples && second == Form::add) {
        decodeApplePicture(o, vocabulary, draws);
        o.question = "How many more apples do you need to make";
        o.questionTwo = std::to_string(drawAppleTarget(draws, o.startRange, o.endRange));
    } else if (kind == QuestionKind::howManyApples && second == Form::subtract) {
        decodeApplePicture(o, vocabulary, draws);
        o.question = "How many apples do you need to take away to leave";
        o.questionTwo = std::to_string(drawAppleLeft(draws, o.startRange, o.endRange));
    } else if (kind == QuestionKind::howManyAre && second == Form::random) {
        o.randomItem = draws.notEqual({1, 6}, o.prevItem, "the category");
        o.prevItem = o.randomItem;
        o.howManyAnswer = *o.randomItem;
        o.questionTwo = vocabulary.howManyAreCategories[*o.randomItem];
    } else if (second == Form::firstLast || second == Form::mostLeast) {
        o.randomGame = draws.notEqual({1, 2}, o.prevGame, "first or last, most or least");
        o.prevGame = o.randomGame;
        bool one = *o.randomGame == 1;
        o.questionTwo = second == Form::firstLast ? (one ? "last" : "first") : (one ? "most" : "least");
    } else if (kind == QuestionKind::whichTwoAddUpTo && second == Form::number) {
        o.questionTwo = questions.questionType2.text();
        o.answer = core::EquationNumber::of(questions.questionType2.number);
    } else if (kind == QuestionKind::whichTwoAddUpTo) {
        decodeTargetSum(o, draws);
    } else if (kind == QuestionKind::whichOneIsA) {
        decodeWhichOneIs(o, record, vocabulary, draws);
    }
}

void decodeQuestion(core::GameOptions& o, const GameRecord& record, const core::Vocabulary& vocabulary, Draws& draws) {
    const auto& questions = *record.questions;
    auto kind = questions.questionType1;
    auto second = questions.questionType2.form;
    o.questionsOptions = &questions;
    o.nextWaypoint = record.nextWaypoint;
    o.gameplayMode = core::GameplayMode::question;
    o.choiceOneBlank = true;
    o.choiceTwoBlank = true;
    o.answerBlank = false;
    o.numBlanks = 2;
    o.equationSign = core::Sign::plus;
    o.question = nameOf(kind);
    o.questionTwo = questions.questionType2.text();
    takeRange(o, record);
    o.numAnswers = questions.numAnswers;
    o.numChoices = questions.numChoices;
    if (questions.skip.isRandom)
        o.groupSkip = draws.from({1, 2}) == 1 ? 2 : 5;
    else
        o.groupSkip = questions.skip.value;
    if (kind == QuestionKind::howManyApples && second == Form::random) {
        o.randomGame = draws.notEqual({1, 2}, o.prevGame, "add or subtract");
        o.prevGame = o.randomGame;
        second = *o.randomGame == 1 ? Form::add : Form::subtract;
        o.questionTwo = QuestionPart::of(second).text();
    }
    decodeQuestionTwo(o, record, kind, second, vocabulary, draws);
    o.numAnswers = questions.numAnswers;
    o.imagesScattered = questions.scattered;
    o.imageCount = questions.imageCount.isRandom ? 0 : questions.imageCount.value;
    if ((kind == QuestionKind::howMany || kind == QuestionKind::howManyAre) && questions.imageCount.isRandom) {
        auto fits = [&](int n) { return (!o.prevGame || n != *o.prevGame) && o.groupSkip > 0 && n % o.groupSkip == 0; };
        o.randomAnswer = draws.until({o.startRange, o.endRange}, fits, "the number of pictures");
        o.prevGame = o.randomAnswer;
        o.imageCount = *o.randomAnswer;
    }
    o.numOrGroup = nameOf(record.cards.category);
}

}  // namespace

void setOptions(core::Game& game) {
    auto& o = game.options;
    const int levelNumber = game.levelRun.level;
    const int gameNumber = game.levelRun.curGame;
    const auto* level = game.content ? game.content->levelGames(levelNumber) : nullptr;
    auto where = levelKey(levelNumber) + " game" + std::to_string(gameNumber);
    if (!level || !level->has(gameNumber)) {
        game.rt.print("setOptions: there is no " + where + "; the options stay as they were");
        return;
    }
    const auto& record = level->game(gameNumber);
    Draws draws(game.rt.random(), game.rt.log(), where);
    o.levelOptions = level;
    o.gameOptions = &record;
    o.questionOptions = &record.question;
    o.equationOptions = &record.equation;
    o.cardOptions = &record.cards;
    switch (record.gameType) {
        case GameKind::matching: decodeMatching(o, record); break;
        case GameKind::equation: decodeEquation(o, record, draws); break;
        case GameKind::counting: decodeCounting(o, record, draws); break;
        case GameKind::sequence: decodeSequence(o, record, draws); break;
        case GameKind::question: decodeQuestion(o, record, game.vocabulary, draws); break;
    }
}

}  // namespace content
