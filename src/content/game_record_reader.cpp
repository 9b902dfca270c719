/*
 * Turns the JSON record of one game into a GameRecord. readGameRecord reads the fields that belong
 * to any game first, then uses gameType to choose the one options record it reads. Each helper
 * takes a reader already narrowed to its own nested record, and all of them report faults through
 * the problem list those readers share. A fault never stops the reading: the helper carries on
 * with a neutral or default value, so one pass can collect many problem lines.
 */
#include <charconv>

#include "content/record_readers.h"

namespace content {

namespace {

// The text must be a number from end to end: "12" and "-3" are read, while "7x" stops before the
// x, and " 7" or "+7" fail at the first character. Digits too large for an int come back as an
// error from from_chars and also give nothing.
std::optional<int> wholeNumberIn(const std::string& text) {
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The part starts as a plain name and is replaced when the text is one of the table's words or,
// failing that, a whole number. textOrNumber lets the file write 7 or "7" alike: both arrive here
// as "7" and become ofNumber(7). The words are tried before the number, so a table word wins.
QuestionPart readQuestionPart(const FieldReader& fields, QuestionKind kind) {
    auto written = fields.textOrNumber("questionType2");
    QuestionPart part = QuestionPart::ofName(written);
    if (auto form = valueIn(questionPartWords, written)) part = QuestionPart::of(*form);
    else if (auto number = wholeNumberIn(written)) part = QuestionPart::ofNumber(*number);
    // The sum to make is a number; a text such as "7x" would silently ask for nothing.
    if (kind == QuestionKind::whichTwoAddUpTo && !part.is(QuestionPart::Form::random) &&
        !part.is(QuestionPart::Form::number) && fields.has("questionType2"))
        fields.problem("questionType2 \"" + written + "\" should be a whole number or \"random\"");
    return part;
}

QuestionLines readQuestionLines(const FieldReader& fields) {
    QuestionLines lines;
    lines.line1 = fields.text("line1");
    lines.line2 = fields.text("line2");
    // The fields read with a second argument may be left out without a problem line; the others
    // are required.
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
    // A missing or unknown word has already been reported by word, so the default here only lets
    // the reading go on.
    cards.category = fields.word("category", cardCategoryNames, "a card category").value_or(CardCategory::numbers);
    return cards;
}

MatchingOptions readMatching(const FieldReader& fields) {
    // Only the exact text "showme" gives true; any other text gives false and adds no problem. The
    // braces evaluate from left to right, so problem lines come in the order mode, layout,
    // numRandom.
    return {fields.text("mode") == "showme", fields.whole("layout"), fields.flag("numRandom")};
}

EquationsOptions readEquations(const FieldReader& fields) {
    EquationsOptions equations;
    equations.sign = fields.word("sign", equationSignNames, "+, - or \"random\"").value_or(EquationSign::plus);
    equations.numBlanks = fields.whole("numBlanks");
    equations.choiceOneBlank = fields.flag("choiceOneBlank");
    equations.choiceTwoBlank = fields.flag("choiceTwoBlank");
    equations.answerBlank = fields.flag("answerBlank");
    equations.numChoices = fields.whole("numChoices");
    equations.choicesRandom = fields.flag("choicesRandom");
    equations.dotsOffsetX = fields.number("dotsOffsetX", 0);
    equations.dotsOffsetY = fields.number("dotsOffsetY", 0);
    // A record without a scale gets 1. The fallback covers absence only: a scale of the wrong
    // form, such as "big", is reported and reads as 0.
    equations.scale = fields.number("scale", 1);
    return equations;
}

CountingOptions readCounting(const FieldReader& fields) {
    CountingOptions counting;
    counting.rowNum = fields.whole("rowNum");
    counting.columnNum = fields.whole("columnNum");
    counting.spacing = fields.number("spacing");
    // startNum may also be the word "random", while rowNum, columnNum and skip must be whole
    // numbers.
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
    questions.questionType1 =
        fields.word("questionType1", questionKindNames, "a question the game asks").value_or(QuestionKind::howMany);
    // questionType1 has to be read first, because its kind decides whether questionType2 must be a
    // number or "random".
    questions.questionType2 = readQuestionPart(fields, questions.questionType1);
    questions.numAnswers = fields.whole("numAnswers");
    questions.numChoices = fields.whole("numChoices");
    questions.scattered = fields.flag("scattered");
    questions.imageCount = fields.numberOrRandom("imageCount");
    questions.skip = fields.numberOrRandom("skip");
    return questions;
}

}  // namespace

// The result is always a full GameRecord, even after faults, so the caller has to look at the
// problem list to know whether the record can be used.
GameRecord readGameRecord(const FieldReader& fields) {
    GameRecord game;
    // An unknown kind is reported here but acted on only after the common fields are read, so
    // their faults are listed too.
    auto kind = fields.word("gameType", gameKindNames, "a kind of game (matching, equation, counting, sequence or question)");
    game.nextWaypoint = fields.flag("nextWaypoint");
    game.grayBGY = fields.number("grayBGY");
    game.question = readQuestionLines(fields.record("question"));
    // "equation" is the optional placement, read for any kind of game; "equations" below holds the
    // options of an equation game.
    game.equation = fields.has("equation") ? readEquationPlacement(fields.record("equation")) : EquationPlacement{};
    game.cards = readCardOptions(fields.record("cards"));
    // Without a kind there is no telling which options record should be present, so none is read
    // or reported as missing.
    if (!kind) return game;
    game.gameType = *kind;
    // Only the record that matches the kind is read. The other options keep their defaults, and a
    // matching game is not faulted for having no "counting" record.
    switch (game.gameType) {
        case GameKind::matching: game.matching = readMatching(fields.record("matching")); break;
        case GameKind::equation: game.equations = readEquations(fields.record("equations")); break;
        case GameKind::counting: game.counting = readCounting(fields.record("counting")); break;
        case GameKind::sequence: game.sequence = readSequence(fields.record("sequence")); break;
        case GameKind::question: game.questions = readQuestions(fields.record("questions")); break;
    }
    return game;
}

}  // namespace content
