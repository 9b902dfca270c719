/*
 * Checks game records against the cards, lists and tables they draw on, so that the values a
 * record allows, including its random ones, can be dealt. checkGame looks at the shared number
 * range and then hands the record to the check for its kind, while checkMatchingLayouts checks the
 * layout table on its own. Random options are turned into the ranges or lists of values they can
 * take, and the limits are tested over those. Problems go to the report passed in; a check returns
 * early where its later steps would build on a value that failed, and otherwise goes on to its
 * other rules.
 */
#include <map>
#include <set>

#include "content/check_report.h"

namespace content {

namespace {

using enum CardCategory;

// Selects the card limit in checkDrawnEquation. A category that mixes numbers with dots counts as
// pictures, so the picture limit holds for it.
bool showsPictures(CardCategory category) {
    return category == dots || category == groups || category == both || category == all || category == numbersDots;
}

std::string inQuotes(CardCategory category) {
    std::string text = "\"";  // built in steps: a string literal + a string trips a false -Wrestrict in GCC 12
    text += nameOf(category);
    return text += '"';
}

// The length of the vocabulary list that numbers of a matching category index.
const std::map<CardCategory, int>& matchingListLengths() {
    // Built once, on the first call. The map also serves as the list of matching categories: one
    // without an entry here is refused by checkMatching, so a new category needs its length added.
    static const std::map<CardCategory, int> lengths{
        {numbersToNumbers, 100}, {numbersToGroups, 10},      {groupsToGroups, 10},      {dotsToDots, 10},
        {numbersToDots, 10},     {shapeToShape, 10},         {shapeToShapeItem, 10},    {shapeItemToShapeItem, 10},
        {colorToColor, 8},       {colorToColorItem, 8},      {colorItemToColorItem, 8}, {colorToWord, 8},
        {colorItemToWord, 8},    {item, 23}};
    return lengths;
}

void checkMatching(const GameRecord& game, const std::string& where, const CheckReport& report) {
    const auto& matching = *game.matching;
    const auto& cards = game.cards;
    // Must come before cardsOfLayout, which gives a card count even for a layout outside 1 to 17
    // and would let the pair checks run on it.
    if (!report.require(matching.layout >= 1 && matching.layout <= matchingLayoutCount, where,
                        "layout " + std::to_string(matching.layout) + " is not one of 1 to 17"))
        return;
    auto length = matchingListLengths().find(cards.category);
    // Returning here keeps the end iterator from being dereferenced for the list length below.
    if (!report.require(length != matchingListLengths().end(), where,
                        inQuotes(cards.category) + " is not a matching category"))
        return;
    int pairs = cardsOfLayout(matching.layout) / 2;
    // Random numbers may come from the whole range; otherwise the pairs take consecutive numbers
    // from startRange. Layout 9 deals 8 cards, so 4 pairs, and a start of 3 uses 3-6.
    Range used = matching.numRandom ? Range{cards.startRange, cards.endRange}
                                    : Range{cards.startRange, cards.startRange + pairs - 1};
    // Zero makes no pair, so it is not counted: a random range of 0-4 has five numbers but four
    // usable ones, just enough for 4 pairs.
    int usable = used.size() - (used.contains(0) ? 1 : 0);
    report.require(usable >= pairs, where,
                   "range " + rangeText(used) + " cannot deal " + std::to_string(pairs) + " different pairs");
    // A random range may begin at 0, since that number is already discounted above, but
    // consecutive numbers must begin at 1 because each of them is dealt.
    report.require(used.low >= (matching.numRandom ? 0 : 1) && used.high <= length->second, where,
                   "range " + rangeText(used) + " goes beyond the " + std::to_string(length->second) +
                       " entries of its category");
}

}  // namespace

void checkMatchingLayouts(const Tables& tables, const CheckReport& report) {
    const auto& layouts = tables.matchingLayouts;
    // The count is settled first, as the loop compares each layout with cardsOfLayout, which is
    // meaningful only for 1 to matchingLayoutCount. Layouts are indexed from 1.
    if (!report.require(layouts.size() == matchingLayoutCount, files::matchingLayouts,
                        "holds " + std::to_string(layouts.size()) + " layouts, not " +
                            std::to_string(matchingLayoutCount)))
        return;
    for (int layout = 1; layout <= layouts.size(); ++layout) {
        int slots = static_cast<int>(layouts[layout].size());
        report.require(slots == cardsOfLayout(layout), files::matchingLayouts,
                       "layout " + std::to_string(layout) + " has " + std::to_string(slots) + " slots, not " +
                           std::to_string(cardsOfLayout(layout)));
    }
}

namespace {

void checkCounting(const GameRecord& game, const std::string& where, const CheckReport& report) {
    const auto& counting = *game.counting;
    const auto& cards = game.cards;
    const std::set<CardCategory> categories{numbers, groups, dots, all};
    report.require(categories.count(cards.category) > 0, where, inQuotes(cards.category) + " is not a counting category");
    // The product and the highest start below need positive values: with a step or count of 0 they
    // would describe a row that does not count on.
    if (!report.require(counting.rowNum >= 1 && counting.columnNum >= 1 && counting.skip >= 1, where,
                        "needs at least one row, one column and a step of at least 1"))
        return;
    int count = counting.rowNum * counting.columnNum;
    Range starts{counting.startNum.value, counting.startNum.value};
    if (counting.startNum.isRandom) {
        // The highest start that still leaves room for the row. For 1-20 with 10 cards by 1 it is
        // 20 - 10 + 1 = 11, whose last card is 20. By 2 it is 20 - 20 + 1 = 1, whose last card is
        // 19.
        starts = {cards.startRange, cards.endRange - count * counting.skip + 1};
        if (!report.require(!starts.isEmpty(), where,
                            "range " + rangeText({cards.startRange, cards.endRange}) + " cannot hold " +
                                std::to_string(count) + " cards counting on by " + std::to_string(counting.skip)))
            return;
    }
    int top = cards.category == numbers ? numberCardLimit : pictureLimit;
    // Only the lowest start and the last card of the highest start are tested; the other cards of
    // the possible rows lie between them.
    int last = starts.high + (count - 1) * counting.skip;
    report.require(starts.low >= 1 && last <= top, where,
                   "counts " + std::to_string(starts.low) + " to " + std::to_string(last) + ", beyond the cards of 1 to " +
                       std::to_string(top));
}

struct EquationList {
    const core::OneBasedList<core::EquationPair>* pairs;
    int sign;
};

// Checks equations taken from the fixed lists of pairs. It works out the answers those lists can
// produce and tests the window of choices around each one, so changing a list in the vocabulary
// can make a record fail here.
void checkTableEquation(const GameRecord& game, const core::Vocabulary& vocabulary, const std::string& where,
                        const CheckReport& report) {
    const auto& equations = *game.equations;
    const auto& cards = game.cards;
    report.require(cards.category == numbers || cards.category == numbersDots, where,
                   "small equations can have 0 among their choices: use \"numbers\" or \"numbersDots\"");
    report.require(equations.answerBlank && !equations.choiceOneBlank && !equations.choiceTwoBlank, where,
                   "small equations have exactly one blank, the answer");
    // An endRange of 5 selects the longer lists; the other values that reach this check, 4
    // included, use the lists for 3.
    bool five = cards.endRange == 5;
    std::vector<EquationList> lists;
    // A random sign passes both tests, so the answers of the addition and the subtraction lists
    // are checked together.
    if (equations.sign != EquationSign::minus) lists.push_back({five ? &vocabulary.additionEquations5 : &vocabulary.additionEquations3, 1});
    if (equations.sign != EquationSign::plus) lists.push_back({five ? &vocabulary.subtractionEquations5 : &vocabulary.subtractionEquations3, -1});
    int top = cards.category == numbers ? numberCardLimit : pictureLimit;
    // A set, so an answer that several pairs share is checked and reported once. The list's sign
    // turns the pair 3 and 1 into 4 for addition and 2 for subtraction.
    std::set<int> answers;
    for (const auto& list : lists)
        for (const auto& pair : *list.pairs) answers.insert(pair.first + list.sign * pair.second);
    for (int answer : answers) {
        // Windows are cut off at 0, so an answer of 1 with an answer range of 2 gives 0-3, four
        // values. An answer of 0 with a range of 1 would be left with two values, so it gets 0-2
        // instead.
        Range window = answer == 0 && cards.answerRange == 1 ? Range{0, 2}
                                                             : Range{std::max(0, answer - cards.answerRange), answer + cards.answerRange};
        report.require(window.size() >= equations.numChoices, where,
                       "the choices around the answer " + std::to_string(answer) + " hold fewer than " +
                           std::to_string(equations.numChoices) + " values");
        report.require(window.high <= top, where, "a choice near the answer " + std::to_string(answer) + " has no card");
    }
}

void checkDrawnEquation(const GameRecord& game, const std::string& where, const CheckReport& report) {
    const auto& equations = *game.equations;
    const auto& cards = game.cards;
    int top = showsPictures(cards.category) ? pictureLimit : numberCardLimit;
    report.require(cards.endRange <= top, where, "range " + rangeText({cards.startRange, cards.endRange}) +
                                                    " goes beyond the cards of its category");
    report.require(equations.numChoices <= cards.endRange, where, "more choices than numbers in the range");
    // The largest number is taken from 3 upwards even when the record's range starts lower.
    int low = cards.startRange < 3 ? 3 : cards.startRange;
    // True when the equation shows its largest number: the answer of an addition or the first
    // number of a subtraction. A random sign is neither plus nor minus, so either case is enough.
    bool drawsLargest = (equations.sign != EquationSign::minus && !equations.answerBlank) ||
                        (equations.sign != EquationSign::plus && !equations.choiceOneBlank);
    // A single possible value could not differ from the last one. A range of 6-6 fails here, while
    // 5-6 has the two values needed.
    if (drawsLargest)
        report.require(cards.endRange > low, where,
                       "the largest number is drawn again while it repeats the last one: range " + rangeText({low, cards.endRange}) +
                           " needs two values");
    // With one blank, the solution and answerRange further values must cover the choices: a range
    // of 2 allows 3 choices. With more blanks, each needs a choice of its own.
    if (equations.numBlanks == 1)
        report.require(cards.answerRange + 1 >= equations.numChoices, where,
                       "answer range " + std::to_string(cards.answerRange) + " cannot give " + std::to_string(equations.numChoices) +
                           " choices near the solution");
    else
        report.require(equations.numChoices >= equations.numBlanks, where, "fewer choices than blanks");
}

void checkEquation(const GameRecord& game, const core::Vocabulary& vocabulary, const std::string& where,
                   const CheckReport& report) {
    const auto& equations = *game.equations;
    const std::set<CardCategory> categories{numbers, dots, numbersDots, groups, both};
    report.require(categories.count(game.cards.category) > 0, where,
                   inQuotes(game.cards.category) + " is not an equation category");
    report.require(equations.numChoices >= 1 && equations.numChoices <= 10, where, "needs 1 to 10 choices");
    // The flags add up as 0 or 1 each. The sum must match numBlanks because checkDrawnEquation
    // picks its rule by numBlanks and not by the flags.
    int blanks = equations.choiceOneBlank + equations.choiceTwoBlank + equations.answerBlank;
    report.require(blanks >= 1 && blanks == equations.numBlanks, where, "numBlanks does not agree with the blanks");
    // The split between listed and drawn equations: an endRange up to 5 is checked against the
    // vocabulary lists, 6 and above against the card limits.
    if (game.cards.endRange <= 5) checkTableEquation(game, vocabulary, where, report);
    else checkDrawnEquation(game, where, report);
}

// Every value a sequence record can resolve to, for the checks that depend on them.
std::vector<int> possibleChoices(const SequenceOptions& sequence, const CardOptions& cards) {
    if (!sequence.numChoices.isRandom) return {sequence.numChoices.value};
    std::vector<int> counts;
    // A random count can be 3, 4 or 5, as long as endRange less the count stays above startRange.
    // For 1-5 only 3 remains, since 5 - 4 is not above 1; for 1-4 none does, and checkSequence
    // reports the empty list.
    for (int c = 3; c <= 5; ++c)
        if (cards.endRange - c > cards.startRange) counts.push_back(c);
    return counts;
}

Range possibleItems(const SequenceOptions& sequence) {
    return sequence.numItems.isRandom ? Range{4, 10} : Range{sequence.numItems.value, sequence.numItems.value};
}

// Positions count from 1. A random blank comes after the first skip or patternLength items and
// before the last one: a pattern of 3 in a row of 6 allows 4-5. In a row of 4 the result is 4-3,
// which is empty; checkSequence reports that, as it does a fixed position outside the row.
Range blankPositions(const SequenceOptions& sequence, int items, bool ofNumbers) {
    if (!sequence.blankLocation.isRandom) return {sequence.blankLocation.value, sequence.blankLocation.value};
    return {(ofNumbers ? sequence.skip : sequence.patternLength) + 1, items - 1};
}

// Tries each row length and each blank position for one start and one number of choices. It
// returns at the first failure, so one bad start does not repeat its complaint for the longer
// rows.
void checkNumberRow(const SequenceOptions& sequence, const CardOptions& cards, int choices, int start,
                    const std::string& where, const CheckReport& report) {
    auto items = possibleItems(sequence);
    for (int count = items.low; count <= items.high; ++count) {
        int last = start + (count - 1) * sequence.skip;
        if (!report.require(start >= 1 && last <= numberCardLimit, where,
                            "a row from " + std::to_string(start) + " reaches " + std::to_string(last)))
            return;
        auto blanks = blankPositions(sequence, count, true);
        for (int position = blanks.low; position <= blanks.high; ++position) {
            // Position 1 is the start itself, so the step is taken position - 1 times: from 3 by
            // 2, position 4 holds 3 + 3 * 2 = 9.
            int answer = start + (position - 1) * sequence.skip;
            if (!report.require(windowSize(answer, cards.answerRange, {1, numberCardLimit}) >= choices, where,
                                "answer range " + std::to_string(cards.answerRange) + " cannot give " +
                                    std::to_string(choices) + " cards near " + std::to_string(answer)))
                return;
        }
    }
}

void checkSequence(const GameRecord& game, const std::string& where, const CheckReport& report) {
    const auto& sequence = *game.sequence;
    const auto& cards = game.cards;
    bool ofNumbers = cards.category == numbers;
    report.require(ofNumbers || cards.category == items, where, inQuotes(cards.category) + " is not numbers or items");
    auto choices = possibleChoices(sequence, cards);
    // Without this return the loops over the choices would run zero times and the record would
    // skip their checks unnoticed.
    if (!report.require(!choices.empty(), where, "a random number of choices needs endRange - 3 > startRange")) return;
    for (int c : choices) {
        report.require(c >= 1 && c <= 5, where, "needs 1 to 5 choices, one row");
        report.require(cards.endRange - c >= cards.startRange, where, "range is too small for " + std::to_string(c) + " choices");
        // Keeps the range of random starts further down from being empty: endRange less the
        // choices must be at least 4 for the start 3 to fit.
        if (sequence.startNum.isRandom)
            report.require(cards.endRange - c > 3, where, "a random start needs endRange - numChoices > 3");
    }
    report.require(sequence.skip >= 1, where, "needs a step of at least 1");
    report.require(ofNumbers || (sequence.patternLength >= 1 && sequence.patternLength <= 5), where,
                   "a picture pattern has 1 to 5 pictures");
    // From here on this local hides the category of the same name, so later code has to use
    // ofNumbers to tell rows from patterns.
    auto items = possibleItems(sequence);
    report.require(items.low >= 2, where, "a row needs at least two items");
    for (int count = items.low; count <= items.high; ++count) {
        auto blanks = blankPositions(sequence, count, ofNumbers);
        report.require(!blanks.isEmpty() && blanks.low >= 1 && blanks.high <= count, where,
                       "a row of " + std::to_string(count) + " items has no place for the blank");
    }
    // Picture patterns are done here; the remaining checks concern number cards and the values
    // near the answer.
    if (!ofNumbers) return;
    for (int c : choices) {
        // Random starts run from 3 to at most 5, fewer when the range is short: an endRange of 10
        // with 5 choices gives 3-4. The top depends on the number of choices, so it is worked out
        // anew for each.
        Range starts = sequence.startNum.isRandom ? Range{3, std::min(5, cards.endRange - c - 1)}
                                                  : Range{sequence.startNum.value, sequence.startNum.value};
        for (int start = starts.low; start <= starts.high; ++start) checkNumberRow(sequence, cards, c, start, where, report);
    }
}

}  // namespace

// Entry point for one record. An inverted range is reported but does not stop the check for the
// kind, so those checks must cope with a range that holds nothing. They dereference the options
// record of gameType, which has to be present. The level and index serve only the question check.
void checkGame(const GameRecord& game, const LevelGames& level, int index, const core::Vocabulary& vocabulary,
               const std::string& where, const CheckReport& report) {
    report.require(game.cards.startRange <= game.cards.endRange, where, "startRange is above endRange");
    switch (game.gameType) {
        case GameKind::matching: checkMatching(game, where, report); break;
        case GameKind::counting: checkCounting(game, where, report); break;
        case GameKind::equation: checkEquation(game, vocabulary, where, report); break;
        case GameKind::sequence: checkSequence(game, where, report); break;
        case GameKind::question: checkQuestionGame(game, level, index, where, report); break;
    }
}

}  // namespace content
