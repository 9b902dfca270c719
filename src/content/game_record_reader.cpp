#include "content/record_readers.h"

namespace content {

namespace {

QuestionLines readQuestionLines(const FieldReader& fields) {
    QuestionLines lines;
    lines.line1 = fields.text("line1");
    lines.line2 = fields.text("line2");
    lines.scale = fields.number("scale");
    lines.offsetY = fields.number("offsetY");
    lines.spacing = fields.number("spacing", 0);
    lines.offsetX = fields.number("offsetX", 0);
    return lines;
}

EquationPlacement readEquationPlacement(const FieldReader& fields) {
    return {fields.number("scale"), fields.number("offsetY"), fields.number("offsetX", 0)};
}

CardOptions readCardOptions(const FieldReader& fields) {
    CardOptions cards;
    cards.scale = fields.number("scale");
    cards.offsetX = fields.number("offsetX");
    cards.offsetY = fields.number("offsetY");
    cards.startRange = fields.whole("startRange");
    cards.endRange = fields.whole("endRange");
    cards.answerRange = fields.whole("answerRange", 0);
    cards.category = fields.text("category");
    return cards;
}

MatchingOptions readMatching(const FieldReader& fields) {
    return {fields.text("mode"), fields.whole("layout"), fields.flag("numRandom")};
}

EquationsOptions readEquations(const FieldReader& fields) {
    EquationsOptions equations;
    equations.sign = fields.text("sign");
    equations.numBlanks = fields.whole("numBlanks");
    equations.choiceOneBlank = fields.flag("choiceOneBlank");
    equations.choiceTwoBlank = fields.flag("choiceTwoBlank");
    equations.answerBlank = fields.flag("answerBlank");
    equations.numChoices = fields.whole("numChoices");
    equations.choicesRandom = fields.flag("choicesRandom");
    equations.dotsOffsetX = fields.number("dotsOffsetX", 0);
    equations.dotsOffsetY = fields.number("dotsOffsetY", 0);
    equations.scale = fields.number("scale", 1);
    return equations;
}

CountingOptions readCounting(const FieldReader& fields) {
    CountingOptions counting;
    counting.rowNum = fields.whole("rowNum");
    counting.columnNum = fields.whole("columnNum");
    counting.spacing = fields.number("spacing");
    counting.startNum = fields.numberOrRandom("startNum");
    counting.skip = fields.whole("skip");
    return counting;
}

SequenceOptions readSequence(const FieldReader& fields) {
    SequenceOptions sequence;
    sequence.numChoices = fields.numberOrRandom("numChoices");
    sequence.startNum = fields.numberOrRandom("startNum");
    sequence.numItems = fields.numberOrRandom("numItems");
    sequence.skip = fields.whole("skip");
    sequence.patternLength = fields.whole("patternLength");
    sequence.blankLocation = fields.numberOrRandom("blankLocation");
    sequence.itemsScale = fields.number("itemsScale");
    sequence.itemsSpacing = fields.number("itemsSpacing");
    return sequence;
}

QuestionsOptions readQuestions(const FieldReader& fields) {
    QuestionsOptions questions;
    questions.questionType1 = fields.text("questionType1");
    questions.questionType2 = fields.textOrNumber("questionType2");
    questions.numAnswers = fields.whole("numAnswers");
    questions.numChoices = fields.whole("numChoices");
    questions.scattered = fields.flag("scattered");
    questions.imageCount = fields.numberOrRandom("imageCount");
    questions.skip = fields.numberOrRandom("skip");
    return questions;
}

}  // namespace

GameRecord readGameRecord(const FieldReader& fields) {
    GameRecord game;
    game.gameType = fields.text("gameType");
    game.nextWaypoint = fields.flag("nextWaypoint");
    game.grayBGY = fields.number("grayBGY");
    game.question = readQuestionLines(fields.record("question"));
    game.equation = fields.has("equation") ? readEquationPlacement(fields.record("equation")) : EquationPlacement{};
    game.cards = readCardOptions(fields.record("cards"));
    if (game.gameType == "matching") game.matching = readMatching(fields.record("matching"));
    if (game.gameType == "equation") game.equations = readEquations(fields.record("equations"));
    if (game.gameType == "counting") game.counting = readCounting(fields.record("counting"));
    if (game.gameType == "sequence") game.sequence = readSequence(fields.record("sequence"));
    if (game.gameType == "question") game.questions = readQuestions(fields.record("questions"));
    return game;
}

}  // namespace content
