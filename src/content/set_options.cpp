#include "content/set_options.h"

#include <map>

#include "content/decoding_rules.h"
#include "content/records.h"

namespace content {

namespace {

const std::map<std::string, int> matchingCategories{
    {"numbersToNumbers", 1}, {"numbersToGroups", 2},      {"groupsToGroups", 3},       {"dotsToDots", 4},
    {"numbersToDots", 5},    {"shapeToShape", 6},         {"shapeToShapeItem", 7},     {"shapeItemToShapeItem", 8},
    {"colorToColor", 9},     {"colorToColorItem", 10},    {"colorItemToColorItem", 11}, {"colorToWord", 12},
    {"colorItemToWord", 13}, {"item", 14}};

const std::map<std::string, int> countingCategories{{"numbers", 1}, {"groups", 2}, {"dots", 3}, {"all", 4}};

void setCategoryNumber(const std::map<std::string, int>& categories, const std::string& category, int& into) {
    if (auto found = categories.find(category); found != categories.end()) into = found->second;
}

void takeRange(core::GameOptions& o, const GameRecord& record) {
    o.startRange = record.cards.startRange;
    o.endRange = record.cards.endRange;
}

void decodeMatching(core::GameOptions& o, const GameRecord& record) {
    const auto& matching = *record.matching;
    o.matchingOptions = &matching;
    o.nextWaypoint = record.nextWaypoint;
    o.gameplayMode = matching.mode == "showme" ? core::GameplayMode::showMeMatching : core::GameplayMode::traditionalMatching;
    takeRange(o, record);
    o.layout = matching.layout;
    setCategoryNumber(matchingCategories, record.cards.category, o.gameplayMatch);
    o.orderRandom = matching.numRandom;
}

void decodeEquation(core::GameOptions& o, const GameRecord& record, engine::Random& random) {
    const auto& equations = *record.equations;
    o.equationsOptions = &equations;
    o.nextWaypoint = record.nextWaypoint;
    o.gameplayMode = core::GameplayMode::equation;
    takeRange(o, record);
    if (equations.sign == "random") {
        o.randomSign = drawNotEqual(random, {1, 2}, o.prevSign);
        o.prevSign = o.randomSign;
        o.equationSign = *o.randomSign == 1 ? '+' : '-';
    } else {
        o.equationSign = equations.sign;
    }
    o.numBlanks = equations.numBlanks;
    o.choiceOneBlank = equations.choiceOneBlank;
    o.choiceTwoBlank = equations.choiceTwoBlank;
    o.answerBlank = equations.answerBlank;
    o.numOrGroup = record.cards.category;
    o.numChoices = equations.numChoices;
    o.choicesOrderRand = equations.choicesRandom;
}

void decodeCounting(core::GameOptions& o, const GameRecord& record, engine::Random& random) {
    const auto& counting = *record.counting;
    o.countingOptions = &counting;
    o.nextWaypoint = record.nextWaypoint;
    o.gameplayMode = core::GameplayMode::counting;
    takeRange(o, record);
    setCategoryNumber(countingCategories, record.cards.category, o.gameplayMatch);
    o.row = counting.rowNum;
    o.column = counting.columnNum;
    // A random start leaves room for every card, counting on by the step, inside the range.
    if (counting.startNum.isRandom)
        o.startNumber = random.range(o.startRange, o.endRange - o.row * o.column * counting.skip + 1);
    else
        o.startNumber = counting.startNum.value;
    o.spacing = counting.spacing;
}

void decodeSequence(core::GameOptions& o, const GameRecord& record, engine::Random& random) {
    const auto& sequence = *record.sequence;
    o.sequenceOptions = &sequence;
    o.nextWaypoint = record.nextWaypoint;
    o.gameplayMode = core::GameplayMode::sequence;
    takeRange(o, record);
    if (sequence.numChoices.isRandom) {
        do o.numChoices = random.range(3, 5);
        while (!(o.endRange - o.numChoices > o.startRange));
    } else {
        o.numChoices = sequence.numChoices.value;
    }
    if (sequence.numItems.isRandom) {
        o.randomAnswer = drawNotEqual(random, {4, 10}, o.prevGame);
        o.imageCount = *o.randomAnswer;
    } else {
        o.imageCount = sequence.numItems.value;
    }
    if (sequence.startNum.isRandom) {
        do o.startNumber = random.range(3, 5);
        while (!(o.endRange - o.numChoices > o.startNumber));
    } else {
        o.startNumber = sequence.startNum.value;
    }
    o.startRange = random.range(o.startRange, o.endRange - o.numChoices);
    o.prevGame = o.randomAnswer;
}

void decodeHowManyPicture(core::GameOptions& o, const core::Vocabulary& vocabulary, engine::Random& random) {
    o.randomImage = drawNotEqual(random, {1, vocabulary.howManyImageList.size()}, o.prevImage);
    o.prevImage = o.randomImage;
    o.questionTwo = vocabulary.howManyImageList[*o.randomImage].image;
    const std::map<int, Range> groupPictures{{2, {1, 2}}, {5, {3, 4}}, {10, {5, 6}}};
    if (auto group = groupPictures.find(o.groupSkip); group != groupPictures.end()) {
        o.randomGroupImage = drawNotEqual(random, group->second, o.prevGroupImage);
        o.questionTwo = vocabulary.howManyGroupList[*o.randomGroupImage].image;
    }
    o.prevGroupImage = o.randomGroupImage;
}

void decodeApplePicture(core::GameOptions& o, const core::Vocabulary& vocabulary, engine::Random& random) {
    o.randomItem = drawNotEqual(random, {1, vocabulary.howManyApplesList.size()}, o.prevApples);
    o.prevApples = o.randomItem;
    o.appleGameImage = vocabulary.howManyApplesList[*o.randomItem].image;
}

void decodeTargetSum(core::GameOptions& o, engine::Random& random) {
    SumRecord record{o.startRange, o.endRange, o.numAnswers, o.numChoices};
    int sum = drawTargetSum(random, record, o.prevAddGame);
    o.prevAddGame = sum;
    o.questionTwo = std::to_string(sum);
    o.answer = core::EquationNumber::of(sum);
    o.numBlanks = o.numAnswers == 2 ? 2 : 3;
}

// Fills the question's second part: the first rule that applies to the question wins.
void decodeQuestionTwo(core::GameOptions& o, const GameRecord& record, const core::Vocabulary& vocabulary,
                       engine::Random& random) {
    const auto& questions = *record.questions;
    const auto& category = record.cards.category;
    if (o.question == "How many" && o.questionTwo == "random") {
        decodeHowManyPicture(o, vocabulary, random);
    } else if (o.question == "How many apples" && o.questionTwo == "add") {
        decodeApplePicture(o, vocabulary, random);
        o.question = "How many more apples do you need to make";
        o.questionTwo = std::to_string(drawAppleTarget(random, o.startRange, o.endRange));
    } else if (o.question == "How many apples" && o.questionTwo == "subtract") {
        decodeApplePicture(o, vocabulary, random);
        o.question = "How many apples do you need to take away to leave";
        o.questionTwo = std::to_string(drawAppleLeft(random, o.startRange, o.endRange));
    } else if (o.question == "How many are" && o.questionTwo == "random") {
        o.randomItem = drawNotEqual(random, {1, 6}, o.prevItem);
        o.prevItem = o.randomItem;
        o.howManyAnswer = *o.randomItem;
        o.questionTwo = vocabulary.howManyAreCategories[*o.randomItem];
    } else if (o.questionTwo == "FirstLast" || o.questionTwo == "MostLeast") {
        o.randomGame = drawNotEqual(random, {1, 2}, o.prevGame);
        o.prevGame = o.randomGame;
        bool one = *o.randomGame == 1;
        o.questionTwo = o.questionTwo == "FirstLast" ? (one ? "last" : "first") : (one ? "most" : "least");
    } else if (o.question == "Which 2 numbers add up to" && o.questionTwo != "random") {
        o.questionTwo = questions.questionType2;
        o.answer = core::EquationNumber::of(o.questionTwoNumber().value_or(0));
    } else if (o.question == "Which 2 numbers add up to") {
        decodeTargetSum(o, random);
    } else if (o.question == "Which one is a") {
        o.randomShape = drawNotEqual(random, {o.startRange, o.endRange}, o.prevGame);
        o.prevGame = o.randomShape;
        bool shapes = category == "shape" || category == "shapeItem";
        o.questionTwo = (shapes ? vocabulary.firstShapeSet : vocabulary.firstColorSet)[*o.randomShape];
        o.shapeAnswer = *o.randomShape;
    }
}

void decodeQuestion(core::GameOptions& o, const GameRecord& record, const core::Vocabulary& vocabulary,
                    engine::Random& random) {
    const auto& questions = *record.questions;
    o.questionsOptions = &questions;
    o.nextWaypoint = record.nextWaypoint;
    o.gameplayMode = core::GameplayMode::question;
    o.choiceOneBlank = true;
    o.choiceTwoBlank = true;
    o.answerBlank = false;
    o.numBlanks = 2;
    o.equationSign = '+';
    o.question = questions.questionType1;
    o.questionTwo = questions.questionType2;
    takeRange(o, record);
    o.numAnswers = questions.numAnswers;
    o.numChoices = questions.numChoices;
    if (questions.skip.isRandom)
        o.groupSkip = random.range(1, 2) == 1 ? 2 : 5;
    else
        o.groupSkip = questions.skip.value;
    if (o.question == "How many apples" && o.questionTwo == "random") {
        o.randomGame = drawNotEqual(random, {1, 2}, o.prevGame);
        o.prevGame = o.randomGame;
        o.questionTwo = *o.randomGame == 1 ? "add" : "subtract";
    }
    decodeQuestionTwo(o, record, vocabulary, random);
    o.numAnswers = questions.numAnswers;
    o.imagesScattered = questions.scattered;
    o.imageCount = questions.imageCount.isRandom ? 0 : questions.imageCount.value;
    if ((o.question == "How many" || o.question == "How many are") && questions.imageCount.isRandom) {
        do o.randomAnswer = random.range(o.startRange, o.endRange);
        while ((o.prevGame && *o.randomAnswer == *o.prevGame) || *o.randomAnswer % o.groupSkip != 0);
        o.prevGame = o.randomAnswer;
        o.imageCount = *o.randomAnswer;
    }
    o.numOrGroup = record.cards.category;
}

}  // namespace

void setOptions(core::Game& game) {
    auto& o = game.options;
    const auto& level = *game.content->levelGames(game.levelRun.level);
    const auto& record = level.game(game.levelRun.curGame);
    auto& random = game.rt.random();
    o.levelOptions = &level;
    o.gameOptions = &record;
    o.questionOptions = &record.question;
    o.equationOptions = &record.equation;
    o.cardOptions = &record.cards;
    if (record.gameType == "matching") decodeMatching(o, record);
    else if (record.gameType == "equation") decodeEquation(o, record, random);
    else if (record.gameType == "counting") decodeCounting(o, record, random);
    else if (record.gameType == "sequence") decodeSequence(o, record, random);
    else if (record.gameType == "question") decodeQuestion(o, record, game.vocabulary, random);
}

}  // namespace content
