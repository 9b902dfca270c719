/*
 * Tests whether the ranges, choices and cards of a question game fit together for the values its
 * draws can give. checkQuestionGame is the way in: it applies the rules on numAnswers and
 * numChoices, then passes the record to the check for its kind of question. Nothing is drawn here;
 * the checks walk through the possible values and put the same conditions to each. A fault becomes
 * a line in the CheckReport under the place given in where, and the record stays as it is. Where
 * one fault would bring a row of similar ones, a check stops early on the bool that require gives
 * back.
 */
#include <functional>
#include <set>

#include "content/check_report.h"

namespace content {

namespace {

using Form = QuestionPart::Form;

// These three share pictureLimit and have no card for 0. Every other category, numbersDots
// included, is held to numberCardLimit.
bool isPictureCategory(CardCategory category) {
    return category == CardCategory::dots || category == CardCategory::groups || category == CardCategory::both;
}

std::string inQuotes(std::string_view name) {
    std::string text = "\"";  // built in steps: a string literal + a string trips a false -Wrestrict in GCC 12
    text += name;
    return text += '"';
}

int cardLimit(CardCategory category) { return isPictureCategory(category) ? pictureLimit : numberCardLimit; }

// The word must already be in the plural, since only the number is put before it: 1 gives "1
// things".
std::string plural(int n, const std::string& what) { return std::to_string(n) + " " + what; }

// A random skip can turn out as 2 or 5, so both sizes are returned and the record must hold for
// each.
std::vector<int> groupSizes(const QuestionsOptions& questions) {
    if (questions.skip.isRandom) return {2, 5};
    return {questions.skip.value};
}

// Both ends of the range count: 1 to 20 with 5 gives 5, 10, 15, 20. The group must not be 0, as n
// is divided by it.
std::vector<int> multiplesInRange(const CardOptions& cards, int group) {
    std::vector<int> multiples;
    for (int n = cards.startRange; n <= cards.endRange; ++n)
        if (n % group == 0) multiples.push_back(n);
    return multiples;
}

// The picture counts a counting question can show with pictures of this many things.
std::vector<int> pictureCounts(const QuestionsOptions& questions, const CardOptions& cards, int group) {
    // A fixed count is passed on even when it is no multiple of the group or lies outside the
    // range; checkPictureCount judges it afterwards.
    if (!questions.imageCount.isRandom) return {questions.imageCount.value};
    return multiplesInRange(cards, group);
}

// Scattered pictures need a count that fills them exactly: 20 things in twos make 10 pictures and
// pass, 22 make 11 and fail, 15 leave one over and fail. The result tells the caller whether going
// on with further counts makes sense.
bool checkPictureCount(int count, int group, bool scattered, const std::string& where, const CheckReport& report) {
    if (scattered)
        return report.require(count >= group && count % group == 0 && count / group <= 10, where,
                              plural(count, "things") + " in pictures of " + std::to_string(group) +
                                  " cannot be scattered (1 to 10 pictures)");
    return report.require(group == 1 && count >= 11 && count <= 20, where,
                          "pictures in two lines show 11 to 20 single things, not " + std::to_string(count));
}

void checkHowMany(const GameRecord& game, const std::string& where, const CheckReport& report) {
    const auto& questions = *game.questions;
    const auto& cards = game.cards;
    const Range range{cards.startRange, cards.endRange};
    for (int group : groupSizes(questions)) {
        // Has to come before pictureCounts and checkPictureCount, which both divide by the group:
        // a skip of 0 is reported here and goes no further.
        if (!report.require(group == 1 || group == 2 || group == 5 || group == 10, where,
                            "pictures hold 1, 2, 5 or 10 things, not " + std::to_string(group)))
            continue;
        auto counts = pictureCounts(questions, cards, group);
        // With one multiple in the range a random count would be the same each time: 1 to 9 in
        // fives holds only 5.
        if (questions.imageCount.isRandom &&
            !report.require(counts.size() >= 2, where,
                            "range " + rangeText(range) + " needs two multiples of " + std::to_string(group) +
                                " so that the count can change from game to game"))
            continue;
        for (int count : counts) {
            // The first bad count ends the loop for this group, so a wide range gives one line and
            // not one for each count.
            if (!checkPictureCount(count, group, questions.scattered, where, report)) break;
            // For groups of 5 and 10 the possible choices are the multiples in the range, so 1 to
            // 20 in fives offers four and a game with five choices is refused. Smaller groups take
            // their choices from the window around the count.
            int others = group >= 5 ? static_cast<int>(multiplesInRange(cards, group).size())
                                    : windowSize(count, cards.answerRange, range);
            if (!report.require(others >= questions.numChoices, where,
                                "cannot give " + plural(questions.numChoices, "choices") + " for " + plural(count, "things")))
                break;
        }
    }
    // Stands outside the loop so that the range is tested even when every group was given up
    // early.
    report.require(cards.endRange <= cardLimit(cards.category) && cards.startRange >= 1, where,
                   "range " + rangeText(range) + " goes beyond the cards of its category");
}

// Besides its own record this check needs the level, because a game with an even index depends on
// the one before it.
void checkHowManyAre(const GameRecord& game, const LevelGames& level, int index, const std::string& where,
                     const CheckReport& report) {
    const auto& questions = *game.questions;
    const auto& cards = game.cards;
    report.require(questions.questionType2.is(Form::random), where, "\"How many are\" draws its category: use \"random\"");
    report.require(!questions.skip.isRandom && questions.skip.value == 1 && questions.scattered, where,
                   "\"How many are\" scatters single shapes");
    // The game before must have questions at all before its kind can be compared, hence the test
    // of before.questions first.
    if (index % 2 == 0) {
        const auto& before = level.game(index - 1);
        bool follows = before.questions && before.questions->questionType1 == QuestionKind::howManyAre;
        report.require(follows, where, "asks about the shapes of the game before, which is not a \"How many are\" game");
    }
    auto counts = pictureCounts(questions, cards, 1);
    if (questions.imageCount.isRandom)
        report.require(counts.size() >= 2, where, "range " + rangeText({cards.startRange, cards.endRange}) +
                                                      " needs two counts so that the count can change");
    // The right answer is the number of one shape among those shown, so it can be anything from 1
    // up to the largest count, and each of these needs enough choices. With no counts, most stays
    // 0 and the loop below does not run.
    int most = 0;
    for (int count : counts) {
        checkPictureCount(count, 1, true, where, report);
        most = std::max(most, count);
    }
    for (int right = 1; right <= most; ++right) {
        bool wide = right == 1 && cards.answerRange == 1;
        // The window normally starts no lower than 1: answerRange 3 around 1 gives 1 to 4. Only
        // answerRange 1 around 1 reaches down to 0, giving 0 to 2 instead of 1 to 2.
        Range window{wide ? 0 : std::max(1, right - cards.answerRange), std::min(numberCardLimit, right + cards.answerRange)};
        report.require(window.size() >= questions.numChoices, where,
                       "cannot give " + plural(questions.numChoices, "choices") + " around " + std::to_string(right));
        // A window that starts at 0 passes for number cards only, so a picture category with
        // answerRange 1 is reported at the answer 1.
        report.require(window.high <= cardLimit(cards.category) && (window.low >= 1 || !isPictureCategory(cards.category)),
                       where, "a choice near " + std::to_string(right) + " has no card");
    }
}

// Stops at the first value with too few neighbours, which is usually an end of the range, where
// the window is cut off on one side.
void checkChoicesAroundEveryValue(const GameRecord& game, Range values, const std::string& where,
                                  const CheckReport& report) {
    for (int value = values.low; value <= values.high; ++value) {
        if (!report.require(windowSize(value, game.cards.answerRange, values) >= game.questions->numChoices, where,
                            "cannot give " + plural(game.questions->numChoices, "choices") + " around " + std::to_string(value)))
            return;
    }
}

void checkMostLeast(const GameRecord& game, const std::string& where, const CheckReport& report) {
    const auto& cards = game.cards;
    auto kind = game.questions->questionType1;
    report.require(kind == QuestionKind::whichNumberIs || kind == QuestionKind::whichCardHasThe, where,
                   inQuotes(nameOf(kind)) + " is not a kind for most, least, first and last");
    checkChoicesAroundEveryValue(game, {cards.startRange, cards.endRange}, where, report);
    // Number cards may start at 0, picture cards at 1.
    int low = isPictureCategory(cards.category) ? 1 : 0;
    report.require(cards.startRange >= low && cards.endRange <= cardLimit(cards.category), where,
                   "range " + rangeText({cards.startRange, cards.endRange}) + " goes beyond the cards of its category");
}

void checkWhichOneIs(const GameRecord& game, const std::string& where, const CheckReport& report) {
    const auto& cards = game.cards;
    bool shapes = cards.category == CardCategory::shape || cards.category == CardCategory::shapeItem;
    // The range picks entries from a list of shapes or of colours, so its limit is the length of
    // that list and not a card limit.
    int entries = shapes ? 10 : 8;
    Range range{cards.startRange, cards.endRange};
    report.require(range.low >= 1 && range.high <= entries, where,
                   "range " + rangeText(range) + " goes beyond the " + plural(entries, shapes ? "shapes" : "colours"));
    report.require(range.size() >= 2, where, "the shape or colour is drawn again while it repeats: the range needs two");
    checkChoicesAroundEveryValue(game, range, where, report);
}

// The numbers of apples a question can show for one target, by its rule: the gap to the target lies in
// 2 to 10, or in 1 to 10 when the one-in-ten draw allows it or the target itself asks for it.
void checkApplePictures(Range counts, const std::function<int(int)>& gapOf, bool onlyNarrow, const GameRecord& game,
                        const std::string& what, const std::string& where, const CheckReport& report) {
    // Becomes true once some count gives a gap the ordinary draw accepts. With onlyNarrow set, a
    // gap of 1 does not count, since relying on the rare wider draw is not enough.
    bool narrowFits = false;
    for (int count = counts.low; count <= counts.high; ++count) {
        int gap = gapOf(count);
        if (gap < 1 || gap > 10) continue;
        narrowFits = narrowFits || gap >= 2 || !onlyNarrow;
        // A gap of 1 is held to these conditions too, even where it does not set narrowFits,
        // because the wider draw can still show it.
        if (!report.require(count <= 10 && game.questions->scattered, where,
                            what + " can show " + plural(count, "apples") + ", more than the scattered places") ||
            !report.require(windowSize(gap, game.cards.answerRange, {1, 10}) >= game.questions->numChoices, where,
                            "cannot give " + plural(game.questions->numChoices, "choices") + " around " + std::to_string(gap)))
            return;
    }
    report.require(narrowFits, where, what + " has no number of apples to show");
}

void checkApples(const GameRecord& game, const std::string& where, const CheckReport& report) {
    const auto& questions = *game.questions;
    const auto& cards = game.cards;
    auto second = questions.questionType2.form;
    // Any other form would enter both branches below, as each excludes just one form, so the check
    // ends here.
    if (!report.require(second == Form::add || second == Form::subtract || second == Form::random, where,
                        "\"How many apples\" takes add, subtract or random"))
        return;
    int top = cards.endRange;
    if (second != Form::subtract) {
        // Where a coin decides the targets, both its results are tried; otherwise the single pass
        // uses 0.
        std::vector<int> coins = appleTargetUsesCoin(cards.startRange) ? std::vector<int>{1, 2} : std::vector<int>{0};
        for (int coin : coins) {
            auto targets = appleTargetRange(cards.startRange, cards.endRange, coin);
            if (!report.require(!targets.isEmpty(), where, "has no target to make")) continue;
            // The gap is what must be added: target 7 with 4 apples asks for 3. Target 2 is the
            // exception for onlyNarrow, as 1 apple and a gap of 1 is its only picture.
            for (int target = targets.low; target <= targets.high; ++target)
                checkApplePictures({1, top - 1}, [target](int count) { return target - count; }, target != 2, game,
                                   "the target " + std::to_string(target), where, report);
        }
    }
    if (second != Form::add) {
        for (int coin : {1, 2}) {
            auto lefts = appleLeftRange(cards.startRange, cards.endRange, coin);
            if (!report.require(!lefts.isEmpty(), where, "has no number to leave")) continue;
            // Here the gap is what is taken away: 8 apples leaving 5 asks for 3. Leaving top - 1
            // is the exception, since only top apples fit and the gap is 1.
            for (int left = lefts.low; left <= lefts.high; ++left)
                checkApplePictures({2, top}, [left](int count) { return count - left; }, left != top - 1, game,
                                   "leaving " + std::to_string(left), where, report);
        }
    }
}

// The sums a record can ask for, each with a proof that the sum's draw ends.
std::vector<int> possibleSums(const GameRecord& game, const std::string& where, const CheckReport& report) {
    const auto& questions = *game.questions;
    const auto& cards = game.cards;
    // The loader takes only a whole number or "random" for the sum.
    if (questions.questionType2.is(Form::number)) return {questions.questionType2.number};
    // A drawn sum depends on the last one, so the draw is tried after no sum and after each from 0
    // to endRange + 1.
    SumRecord record{cards.startRange, cards.endRange, questions.numAnswers, questions.numChoices};
    std::set<int> sums;
    std::vector<std::optional<int>> previous{std::nullopt};
    for (int sum = 0; sum <= cards.endRange + 1; ++sum) previous.push_back(sum);
    for (const auto& prev : previous) {
        for (bool narrower : {false, true}) {
            if (narrower && !usesNarrowerSumRange(1, prev)) continue;
            auto range = targetSumRange(record, narrower);
            bool ends = false;
            for (int sum = range.low; sum <= range.high; ++sum) {
                // The draw repeats until a sum is accepted, so one accepted sum in the range is
                // enough for it to end. Only the passes without a last sum collect results; the
                // others just prove the end.
                if (!targetSumStops(sum, record, prev)) continue;
                ends = true;
                if (!prev) sums.insert(sum);
            }
            if (!ends) {
                report.add(where, "the sum is drawn from " + rangeText(range) + " without end when the last sum was " +
                                      (prev ? std::to_string(*prev) : std::string("none")));
                // An empty list makes checkSums skip its loop, so the endless draw is not followed
                // by faults about single sums.
                return {};
            }
        }
    }
    return {sums.begin(), sums.end()};
}

void checkSums(const GameRecord& game, const std::string& where, const CheckReport& report) {
    const auto& questions = *game.questions;
    const auto& cards = game.cards;
    int top = cards.endRange;
    report.require(questions.numAnswers == 2, where, "two numbers add up to the sum: numAnswers must be 2");
    report.require(top <= cardLimit(cards.category), where, "range goes beyond the cards of its category");
    for (int sum : possibleSums(game, where, report)) {
        // Which cards may be shown for a sum. The division drops the remainder: for 10, 100 / 28
        // gives 3, so 1 and 2 are too small, and 10 or more is too large, leaving 3 to 9. Below 6
        // a card may equal or exceed the sum.
        auto admissible = [sum](int v) { return !(sum >= 8 && v < sum * 10 / 28) && !(v >= 6 && v >= sum); };
        int anywhere = 0, inner = 0;
        bool solvable = false;
        for (int v = 1; v <= top; ++v) {
            if (!admissible(v)) continue;
            ++anywhere;
            inner += v >= 2 && v <= top - 1;
            int w = sum - v;
            // The two cards must differ and both be admissible: 10 is solved by 3 and 7, but 5 and
            // 5 do not count, and 2 has no solution.
            solvable = solvable || (w != v && w >= 1 && w <= top && admissible(w));
        }
        // Above a sum of 4 there must be enough cards without 1 and top. For sum 5 with top 5 all
        // five cards are admissible but only 2, 3 and 4 are inner, so four choices are refused.
        bool enough = anywhere >= questions.numChoices && (sum <= 4 || inner >= questions.numChoices);
        report.require(enough, where, "cannot draw " + plural(questions.numChoices, "different cards") + " for the sum " +
                                          std::to_string(sum));
        report.require(solvable, where, "no two different cards add up to " + std::to_string(sum));
    }
}

}  // namespace

// The game must have its questions set, as they are read without a test. A wrong category or
// number of choices does not end the check, so one record can give several lines.
void checkQuestionGame(const GameRecord& game, const LevelGames& level, int index, const std::string& where,
                       const CheckReport& report) {
    const auto& questions = *game.questions;
    using enum CardCategory;
    const auto kind = questions.questionType1;
    const auto category = game.cards.category;
    const bool sums = kind == QuestionKind::whichTwoAddUpTo;
    const bool mostLeast = questions.questionType2.is(Form::firstLast) || questions.questionType2.is(Form::mostLeast);
    const std::set<CardCategory> plainCategories{numbers, dots, groups, both};
    const std::set<CardCategory> shapeCategories{shape, shapeItem, color, colorItem};
    const std::set<CardCategory> appleCategories{numbers, numbersDots, dots, groups, both};
    const std::string notHere = inQuotes(nameOf(category)) + " is not a card category here";
    if (!sums) {
        report.require(questions.numAnswers == 1, where, "one card answers this question: numAnswers must be 1");
        report.require(questions.numChoices >= 1 && questions.numChoices <= 5, where, "needs 1 to 5 choices, one row");
    } else {
        report.require(questions.numChoices >= 2 && questions.numChoices <= 10, where, "needs 2 to 10 choices");
    }
    // Comes before the tests of the kind: questionType2 alone decides here, and checkMostLeast
    // then reports a kind that does not go with it.
    if (mostLeast) {
        report.require(plainCategories.count(category) > 0, where, notHere);
        checkMostLeast(game, where, report);
    } else if (kind == QuestionKind::howMany) {
        report.require(plainCategories.count(category) > 0, where, notHere);
        checkHowMany(game, where, report);
    } else if (kind == QuestionKind::howManyAre) {
        report.require(plainCategories.count(category) > 0, where, notHere);
        checkHowManyAre(game, level, index, where, report);
    } else if (kind == QuestionKind::howManyApples) {
        report.require(appleCategories.count(category) > 0, where, notHere);
        checkApples(game, where, report);
    } else if (sums) {
        report.require(plainCategories.count(category) > 0, where, notHere);
        checkSums(game, where, report);
    } else if (kind == QuestionKind::whichOneIsA) {
        report.require(shapeCategories.count(category) > 0, where,
                       inQuotes(nameOf(category)) + " is not a shape or colour category");
        checkWhichOneIs(game, where, report);
    } else {
        report.add(where, inQuotes(nameOf(kind)) + " with " + inQuotes(questions.questionType2.text()) +
                              " is not a question the game asks");
    }
}

}  // namespace content
