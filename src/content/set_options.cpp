/*
 * Turns the data record of the current game into the options the game plays with, settling
 * everything the record leaves to chance. setOptions finds the record, resets the options, copies
 * the number range and hands over to one decoder per kind of game, whose result becomes the
 * kind-specific part. Random choices go through Draws, and the draw memory carries earlier choices
 * from game to game so that a new one can differ from them. Several decoders share the same memory
 * fields, so the order in which games are decoded affects what can be drawn. The options keep
 * pointers into the records, which must therefore outlive them.
 */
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
    // Built on the first call and kept. Categories that belong to other kinds of game have no
    // entry, so the lookup yields nothing for them and decodeMatching falls back to 1, the number
    // of numbersToNumbers.
    static const std::map<CardCategory, int> numbers{
        {CardCategory::numbersToNumbers, 1},     {CardCategory::numbersToGroups, 2},   {CardCategory::groupsToGroups, 3},
        {CardCategory::dotsToDots, 4},           {CardCategory::numbersToDots, 5},     {CardCategory::shapeToShape, 6},
        {CardCategory::shapeToShapeItem, 7},     {CardCategory::shapeItemToShapeItem, 8},
        {CardCategory::colorToColor, 9},         {CardCategory::colorToColorItem, 10}, {CardCategory::colorItemToColorItem, 11},
        {CardCategory::colorToWord, 12},         {CardCategory::colorItemToWord, 13},  {CardCategory::item, 14}};
    auto found = numbers.find(category);
    return found == numbers.end() ? std::nullopt : std::optional<int>(found->second);
}

// Numbers only the four categories listed; for any other, decodeCounting uses 1, as for plain
// numbers.
std::optional<int> countingNumber(CardCategory category) {
    switch (category) {
        case CardCategory::numbers: return 1;
        case CardCategory::groups: return 2;
        case CardCategory::dots: return 3;
        case CardCategory::all: return 4;
        default: return std::nullopt;
    }
}

// Must run before the kind is decoded, because the counting, sequence and question decoders draw
// from this range.
void takeRange(core::GameOptions& o, const GameRecord& record) {
    o.startRange = record.cards.startRange;
    o.endRange = record.cards.endRange;
}

// Draws nothing at random here: the random order is only passed on as a flag. The matching record
// is read without a check, relying on the rule that a game record holds the options of its own
// gameType; the other decoders rely on it too.
core::MatchingGameOptions decodeMatching(const GameRecord& record) {
    const auto& matching = *record.matching;
    return {.matchingOptions = &matching,
            .gameplayMode = matching.showMe ? core::GameplayMode::showMeMatching : core::GameplayMode::traditionalMatching,
            .gameplayMatch = matchingNumber(record.cards.category).value_or(1),
            .layout = matching.layout,
            .orderRandom = matching.numRandom};
}

// A fixed sign returns before the memory is touched, so only random signs count as the previous
// one. With just two values to draw from, 1 for plus and 2 for minus, random signs alternate after
// the first: a remembered 1 leaves only 2, which is minus.
core::Sign drawnSign(EquationSign sign, core::DrawMemory& memory, Draws& draws) {
    if (sign != EquationSign::random) return sign == EquationSign::minus ? core::Sign::minus : core::Sign::plus;
    memory.randomSign = draws.notEqual({1, 2}, memory.prevSign, "the sign");
    memory.prevSign = memory.randomSign;
    return *memory.randomSign == 1 ? core::Sign::plus : core::Sign::minus;
}

core::EquationGameOptions decodeEquation(const GameRecord& record, core::DrawMemory& memory, Draws& draws) {
    const auto& equations = *record.equations;
    core::EquationGameOptions o{.equationsOptions = &equations,
                                .numChoices = equations.numChoices,
                                .choicesOrderRand = equations.choicesRandom,
                                .numOrGroup = record.cards.category};
    o.row = {.equationSign = drawnSign(equations.sign, memory, draws),
             .numBlanks = equations.numBlanks,
             .choiceOneBlank = equations.choiceOneBlank,
             .choiceTwoBlank = equations.choiceTwoBlank,
             .answerBlank = equations.answerBlank};
    // Left in the memory for decodeCounting, which takes its choice order from here and not from
    // its own record.
    memory.choicesOrderRand = equations.choicesRandom;
    return o;
}

// Reads the memory but never changes it, so a random start may repeat the one before. For a range
// of 1 to 20 with 1 row, 5 columns and a step of 2, the highest start is 20 - 10 + 1 = 11, which
// gives the cards 11, 13, 15, 17 and 19.
core::CountingGameOptions decodeCounting(const core::GameOptions& common, const GameRecord& record,
                                         const core::DrawMemory& memory, Draws& draws) {
    const auto& counting = *record.counting;
    core::CountingGameOptions o{.countingOptions = &counting,
                                .gameplayMatch = countingNumber(record.cards.category).value_or(1),
                                .row = counting.rowNum,
                                .column = counting.columnNum,
                                .spacing = counting.spacing,
                                .choicesOrderRand = memory.choicesOrderRand};
    // A random start leaves room for every card, counting on by the step, inside the range.
    if (counting.startNum.isRandom)
        o.startNumber = draws.from({common.startRange, common.endRange - o.row * o.column * counting.skip + 1});
    else
        o.startNumber = counting.startNum.value;
    return o;
}

// Takes the common options as changeable because it replaces their startRange with a drawn one.
// The number of choices has to be settled first, since both the first number and the new
// startRange are limited by it.
core::SequenceGameOptions decodeSequence(core::GameOptions& common, const GameRecord& record, core::DrawMemory& memory,
                                         Draws& draws) {
    const auto& sequence = *record.sequence;
    core::SequenceGameOptions o{.sequenceOptions = &sequence};
    // Copies of the record's range, so the conditions below test the original limits while
    // common.startRange is replaced further down.
    const int startRange = common.startRange, endRange = common.endRange;
    // Both draws below want a small enough value: when none fits, the smallest comes closest.
    if (sequence.numChoices.isRandom)
        o.numChoices = draws.until({3, 5}, [&](int n) { return endRange - n > startRange; }, "the number of choices", 3);
    else
        o.numChoices = sequence.numChoices.value;
    if (sequence.numItems.isRandom) {
        // The count is compared with prevGame, a field the question decoders write as well, so a
        // number left there by a question is also avoided when it lies between 4 and 10.
        memory.randomAnswer = draws.notEqual({4, 10}, memory.prevGame, "the number of items");
        o.imageCount = *memory.randomAnswer;
    } else {
        o.imageCount = sequence.numItems.value;
    }
    if (sequence.startNum.isRandom)
        o.startNumber = draws.until({3, 5}, [&](int n) { return endRange - o.numChoices > n; }, "the first number", 3);
    else
        o.startNumber = sequence.startNum.value;
    // Leaves numChoices numbers above the drawn start: with a range of 1 to 10 and 4 choices the
    // start falls between 1 and 6. From here on the common startRange is this game's own start, no
    // longer the record's.
    common.startRange = draws.from({startRange, endRange - o.numChoices});
    // Also runs when the item count is fixed; randomAnswer then still holds what an earlier game
    // drew, or is unset.
    memory.prevGame = memory.randomAnswer;
    return o;
}

// Entry n of a list that the record's range indexes; a range beyond the list takes the nearest entry (the
// lists are never empty once loaded).
int indexWithin(const core::OneBasedList<std::string>& list, int n, const Draws& draws) {
    // The list is one-based, so both limits are valid entries: in a list of 6, entry 9 becomes 6
    // and entry 0 becomes 1. std::clamp needs the upper limit to be no less than the lower, hence
    // the need for a list that is not empty.
    int within = std::clamp(n, 1, list.size());
    if (within != n) draws.note("entry " + std::to_string(n) + " is beyond its list; took " + std::to_string(within));
    return within;
}

// What a question's decoding reads and writes beside its own options.
struct QuestionDecoding {
    // All members are references, so this bundle may be copied freely but must not outlive the
    // setOptions call that owns the draws. The range is const here: unlike a sequence, a question
    // leaves it as the record gives it.
    const core::GameOptions& common;
    const GameRecord& record;
    const core::Vocabulary& vocabulary;
    core::DrawMemory& memory;
    Draws& draws;
};

// Needs o.groupSkip to be set already. A single picture is drawn in every case; for groups of 2, 5
// or 10 a group picture then replaces it, from entries 1-2, 3-4 or 5-6 of the group list. With a
// step of 5 and entry 3 shown last, entry 4 follows.
void decodeHowManyPicture(core::QuestionGameOptions& o, QuestionDecoding& d) {
    auto& m = d.memory;
    m.randomImage = d.draws.notEqual({1, d.vocabulary.howManyImageList.size()}, m.prevImage, "the picture");
    m.prevImage = m.randomImage;
    o.questionTwo = d.vocabulary.howManyImageList[*m.randomImage].image;
    const std::map<int, Range> groupPictures{{2, {1, 2}}, {5, {3, 4}}, {10, {5, 6}}};
    if (auto group = groupPictures.find(o.groupSkip); group != groupPictures.end()) {
        m.randomGroupImage = d.draws.notEqual(group->second, m.prevGroupImage, "the group picture");
        o.questionTwo = d.vocabulary.howManyGroupList[*m.randomGroupImage].image;
    }
    m.prevGroupImage = m.randomGroupImage;
}

// Sets only the fruit's image; the caller fills in the question and its number. The previous fruit
// has its own field because randomItem is also used for the categories of "How many are".
void decodeApplePicture(core::QuestionGameOptions& o, QuestionDecoding& d) {
    auto& m = d.memory;
    m.randomItem = d.draws.notEqual({1, d.vocabulary.howManyApplesList.size()}, m.prevApples, "the fruit");
    m.prevApples = m.randomItem;
    o.appleGameImage = d.vocabulary.howManyApplesList[*m.randomItem].image;
}

void decodeTargetSum(core::QuestionGameOptions& o, QuestionDecoding& d) {
    // Filled by position, so the order must match SumRecord: low end, high end, answers, choices.
    SumRecord record{d.common.startRange, d.common.endRange, o.numAnswers, o.numChoices};
    int sum = drawTargetSum(d.draws, record, d.memory.prevAddGame);
    // Stored only after the draw, which needs the sum before this one to choose its range and to
    // decide when to stop.
    d.memory.prevAddGame = sum;
    o.questionTwo = std::to_string(sum);
    o.row.answer = core::EquationNumber::of(sum);
    o.row.numBlanks = o.numAnswers == 2 ? 2 : 3;
}

void decodeWhichOneIs(core::QuestionGameOptions& o, QuestionDecoding& d) {
    auto& m = d.memory;
    m.randomShape = d.draws.notEqual({d.common.startRange, d.common.endRange}, m.prevGame, "the shape or colour");
    m.prevGame = m.randomShape;
    auto category = d.record.cards.category;
    bool shapes = category == CardCategory::shape || category == CardCategory::shapeItem;
    const auto& names = shapes ? d.vocabulary.firstShapeSet : d.vocabulary.firstColorSet;
    // The memory above keeps the number as drawn, while the answer is the entry actually used, so
    // the name and shapeAnswer agree even when the range runs past the list.
    o.shapeAnswer = indexWithin(names, *m.randomShape, d.draws);
    o.questionTwo = names[o.shapeAnswer];
}

// First or last, most or least, drawn so that it is not the one before.
void decodeEitherEnd(core::QuestionGameOptions& o, Form second, QuestionDecoding& d) {
    auto& m = d.memory;
    m.randomGame = d.draws.notEqual({1, 2}, m.prevGame, "first or last, most or least");
    m.prevGame = m.randomGame;
    // 1 stands for "last" or "most" and 2 for "first" or "least". Both question forms share
    // prevGame, so a "last" is followed by "least" if the next game asks for most or least.
    bool one = *m.randomGame == 1;
    o.questionTwo = second == Form::firstLast ? (one ? "last" : "first") : (one ? "most" : "least");
}

// Fills the question's second part: the first rule that applies to the question wins.
void decodeQuestionTwo(core::QuestionGameOptions& o, QuestionKind kind, Form second, QuestionDecoding& d) {
    // The form to go by is the parameter second, not the record's questionType2, because a random
    // apples question has already been turned into add or subtract. When no rule below applies,
    // questionTwo keeps the text written in the record.
    const auto& questions = *d.record.questions;
    const int startRange = d.common.startRange, endRange = d.common.endRange;
    if (kind == QuestionKind::howMany && second == Form::random) {
        decodeHowManyPicture(o, d);
    } else if (kind == QuestionKind::howManyApples && second == Form::add) {
        decodeApplePicture(o, d);
        o.question = "How many more apples do you need to make";
        o.questionTwo = std::to_string(drawAppleTarget(d.draws, startRange, endRange));
    } else if (kind == QuestionKind::howManyApples && second == Form::subtract) {
        decodeApplePicture(o, d);
        o.question = "How many apples do you need to take away to leave";
        o.questionTwo = std::to_string(drawAppleLeft(d.draws, startRange, endRange));
    } else if (kind == QuestionKind::howManyAre && second == Form::random) {
        d.memory.randomItem = d.draws.notEqual({1, 6}, d.memory.prevItem, "the category");
        d.memory.prevItem = d.memory.randomItem;
        o.howManyAnswer = *d.memory.randomItem;
        o.questionTwo = d.vocabulary.howManyAreCategories[*d.memory.randomItem];
    } else if (second == Form::firstLast || second == Form::mostLeast) {
        decodeEitherEnd(o, second, d);
    } else if (kind == QuestionKind::whichTwoAddUpTo && second == Form::number) {
        o.questionTwo = questions.questionType2.text();
        o.row.answer = core::EquationNumber::of(questions.questionType2.number);
    } else if (kind == QuestionKind::whichTwoAddUpTo) {
        decodeTargetSum(o, d);
    } else if (kind == QuestionKind::whichOneIsA) {
        decodeWhichOneIs(o, d);
    }
}

// A random picture count that is a multiple of the group size and not the count before.
void drawPictureCount(core::QuestionGameOptions& o, QuestionDecoding& d) {
    auto& m = d.memory;
    // The test for a positive group size comes before the remainder, which would otherwise divide
    // by zero. With a range of 1 to 20, groups of 5 and a previous count of 10, the draw accepts
    // 5, 15 or 20.
    auto fits = [&](int n) { return (!m.prevGame || n != *m.prevGame) && o.groupSkip > 0 && n % o.groupSkip == 0; };
    m.randomAnswer = d.draws.until({d.common.startRange, d.common.endRange}, fits, "the number of pictures");
    m.prevGame = m.randomAnswer;
    o.imageCount = *m.randomAnswer;
}

// The order of steps matters: the group size comes first, because the picture and the picture
// count depend on it, and the apples question is settled as add or subtract before its second part
// is filled in.
core::QuestionGameOptions decodeQuestion(QuestionDecoding d) {
    const auto& questions = *d.record.questions;
    auto kind = questions.questionType1;
    auto second = questions.questionType2.form;
    core::QuestionGameOptions o{.questionsOptions = &questions,
                                .numChoices = questions.numChoices,
                                .numOrGroup = d.record.cards.category,
                                .question = std::string(nameOf(kind)),
                                .questionTwo = questions.questionType2.text(),
                                .numAnswers = questions.numAnswers,
                                .imagesScattered = questions.scattered};
    // The row starts as a sum with both addends blank and the answer given, like ? + ? = 7. The
    // rules for "Which 2 numbers add up to" put in the answer, and a drawn sum also sets the
    // number of blanks.
    o.row = {.equationSign = core::Sign::plus, .numBlanks = 2, .choiceOneBlank = true, .choiceTwoBlank = true, .answerBlank = false};
    if (questions.skip.isRandom)
        o.groupSkip = d.draws.from({1, 2}) == 1 ? 2 : 5;
    else
        o.groupSkip = questions.skip.value;
    if (kind == QuestionKind::howManyApples && second == Form::random) {
        d.memory.randomGame = d.draws.notEqual({1, 2}, d.memory.prevGame, "add or subtract");
        d.memory.prevGame = d.memory.randomGame;
        second = *d.memory.randomGame == 1 ? Form::add : Form::subtract;
        o.questionTwo = QuestionPart::of(second).text();
    }
    decodeQuestionTwo(o, kind, second, d);
    // A random count stays 0 unless the question is "How many" or "How many are", the two kinds
    // that draw one next.
    o.imageCount = questions.imageCount.isRandom ? 0 : questions.imageCount.value;
    if ((kind == QuestionKind::howMany || kind == QuestionKind::howManyAre) && questions.imageCount.isRandom) drawPictureCount(o, d);
    return o;
}

// Questions are decoded after the switch, so that each path through the function returns a value.
core::KindOptions decodeKind(core::Game& game, const GameRecord& record, Draws& draws) {
    auto& common = game.options;
    auto& memory = game.drawMemory;
    switch (record.gameType) {
        case GameKind::matching: return decodeMatching(record);
        case GameKind::equation: return decodeEquation(record, memory, draws);
        case GameKind::counting: return decodeCounting(common, record, memory, draws);
        case GameKind::sequence: return decodeSequence(common, record, memory, draws);
        case GameKind::question: break;
    }
    return decodeQuestion({common, record, game.vocabulary, memory, draws});
}

}  // namespace

void setOptions(core::Game& game) {
    const int levelNumber = game.levelRun.level;
    const int gameNumber = game.levelRun.curGame;
    const auto* level = game.content ? game.content->levelGames(levelNumber) : nullptr;
    auto where = levelKey(levelNumber) + " game" + std::to_string(gameNumber);
    // Checked before anything is drawn or assigned, so a missing level or game leaves both the
    // options and the draw memory untouched. It also covers a game without content, for which
    // level is null.
    if (!level || !level->has(gameNumber)) {
        game.rt.print("setOptions: there is no " + where + "; the options stay as they were");
        return;
    }
    const auto& record = level->game(gameNumber);
    Draws draws(game.rt.random(), game.rt.log(), where);
    auto& o = game.options;
    // Assigns a whole new value, so members not named here return to their defaults and nothing of
    // the previous game's options remains. The draw memory lies outside the options and survives.
    o = {.levelOptions = level,
         .gameOptions = &record,
         .questionOptions = &record.question,
         .equationOptions = &record.equation,
         .cardOptions = &record.cards,
         .nextWaypoint = record.nextWaypoint};
    takeRange(o, record);
    o.kind = decodeKind(game, record, draws);
}

}  // namespace content
