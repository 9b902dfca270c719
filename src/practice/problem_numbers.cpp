/*
 * Turns the problem a child sees into a value that can be kept and compared, and puts such a value
 * into a later game's options. problemOnScreen reads a game that is already set up, while canPose
 * holds a kept value against a game that is only decoded, and poseOptions then writes it in. The
 * alternative held by the variant picks the branch in all this. canPose also demands that the
 * game's mode agrees, and poseOptions relies on that without testing it again.
 */
#include "practice/problem_numbers.h"

#include <algorithm>

#include "content/game_record.h"

namespace practice {

namespace {

using core::Ask;

// The card category alone decides this. sequenceOnScreen stores the result and canPoseSequence
// compares it, so both must go through this one test.
bool isNumberRow(const core::Game& game) { return game.options.gameOptions->cards.category == content::CardCategory::numbers; }

core::EquationProblem equationOnScreen(const core::Game& game) {
    const auto& row = game.options.equation().row;
    core::EquationProblem problem{.sign = row.equationSign,
                                  .blanks = {row.choiceOneBlank, row.choiceTwoBlank, row.answerBlank},
                                  .first = row.choiceOne.value,
                                  .second = row.choiceTwo.value,
                                  .answer = row.answer.value};
    // A small equation hides its answer once its cards are dealt; the answer is what the child must find.
    if (problem.first && problem.second && !problem.answer) {
        // With 3 and 2 the answer becomes 5 for plus and 1 for every other sign, so a third sign
        // would need its own case here. Without the sum, canPoseEquation would refuse the problem
        // wherever the range ends at 5 or less.
        problem.answer = row.equationSign == core::Sign::plus ? *problem.first + *problem.second : *problem.first - *problem.second;
    }
    return problem;
}

// The start, step and length come from the options, but the unit and the blank's place come from
// the play state, so this describes the screen only after the set-up has filled both.
core::SequenceProblem sequenceOnScreen(const core::Game& game) {
    const auto& o = game.options.sequence();
    const auto& state = game.kindState.sequence();
    return {.numbers = isNumberRow(game),
            .start = o.startNumber,
            .skip = o.sequenceOptions->skip,
            .unit = state.sequence,
            .items = o.imageCount,
            .location = state.location};
}

// The cards' values make a most, least, first or last question; the other questions are made by what
// they ask about.
bool cardsMakeTheProblem(Ask ask) { return ask == Ask::most || ask == Ask::least || ask == Ask::first || ask == Ask::last; }

// The picture, shape and card values are copied only for the questions that use them; poseQuestion
// leaves the game's own picture alone where the problem carries none.
std::optional<core::ProblemNumbers> questionOnScreen(const core::Game& game) {
    const auto& o = game.options.question();
    const Ask ask = o.ask();
    if (ask == Ask::howManyAre || ask == Ask::other) return std::nullopt;
    core::QuestionProblem problem{.ask = ask, .questionTwo = o.questionTwo, .imageCount = o.imageCount, .groupSkip = o.groupSkip};
    if (ask == Ask::howMany && o.groupSkip > 1) problem.groupImage = game.drawMemory.randomGroupImage;
    if (ask == Ask::applesToMake || ask == Ask::applesToTakeAway) problem.appleImage = o.appleGameImage;
    if (ask == Ask::whichOne) problem.shapeAnswer = o.shapeAnswer;
    if (cardsMakeTheProblem(ask)) {
        // The values keep the order of the cards, which a first or last question depends on.
        for (const auto& card : game.cardGame.cards) problem.values.push_back(card->id);
    }
    return problem;
}

// Sets the text on a throwaway options object to borrow the game's own reading of it, so a number
// here is whatever the question itself would take as one. The result is empty when it finds none.
std::optional<int> numberIn(const std::string& text) {
    core::QuestionGameOptions parsed;
    parsed.questionTwo = text;
    return parsed.questionTwoNumber();
}

// A missing number passes, because a blank without a known value cannot break the range. With an
// end of 10, both 0 and 10 pass and 11 fails. Callers that need a number turn a missing one into
// -1 first, which fails.
bool inRange(const core::Game& game, std::optional<int> value) {
    return !value || (*value >= 0 && *value <= game.options.endRange);
}

bool canPoseEquation(const core::Game& game, const core::EquationProblem& problem) {
    const auto& o = game.options.equation();
    const auto& row = o.row;
    // A record with a random sign takes either sign, since poseOptions overwrites the drawn one. A
    // record with a fixed sign must already show the problem's.
    bool signFits = o.equationsOptions->sign == content::EquationSign::random || row.equationSign == problem.sign;
    bool blanksFit = problem.blanks == std::array<bool, 3>{row.choiceOneBlank, row.choiceTwoBlank, row.answerBlank};
    // A small equation's cards are drawn around its answer, so it must be known.
    bool answerKnown = game.options.endRange > 5 || (problem.first && problem.second && problem.answer);
    return signFits && blanksFit && answerKnown && inRange(game, problem.first) && inRange(game, problem.second) &&
           inRange(game, problem.answer);
}

bool canPoseCounting(const core::Game& game, const core::CountingProblem& problem) {
    const auto& o = game.options.counting();
    // There is one step fewer than there are cards: 6 cards from 3 by 2 end at 3 + 5 * 2 = 13, so
    // the range must reach 13.
    int last = problem.start + (problem.cards - 1) * problem.skip;
    return problem.cards == o.row * o.column && problem.skip == o.countingOptions->skip &&
           problem.start >= game.options.startRange && last <= game.options.endRange;
}

// A record asks what comes next when its blank is always the row's last item, else what is missing.
bool asksWhatComesNext(const content::SequenceOptions& s) {
    // The blank's place counts from one: place 5 in a row of 5 is the last. If either number is
    // random the record is taken to ask what is missing, even when a draw happens to put the blank
    // last.
    return !s.blankLocation.isRandom && !s.numItems.isRandom && s.blankLocation.value == s.numItems.value;
}

bool canPoseSequence(const core::Game& game, const core::SequenceProblem& problem) {
    const auto& s = *game.options.sequence().sequenceOptions;
    // The problem's own kind shows in its numbers: location equal to items means it asked what
    // comes next, and the record must ask the same.
    if (problem.numbers != isNumberRow(game) || (problem.location == problem.items) != asksWhatComesNext(s)) return false;
    if (problem.numbers) return problem.skip == s.skip;
    // Pictures have no step to compare, so the length of the repeating unit stands in: a unit of
    // three fits only a pattern length of three.
    return static_cast<int>(problem.unit.size()) == s.patternLength;
}

// Most and least are one question, as are first and last: the record draws which, the problem says.
bool sameQuestion(Ask decoded, Ask asked) {
    // Least becomes most and first becomes last before comparing. So least matches most, but least
    // and first turn into most and last and stay different.
    auto pair = [](Ask ask) {
        if (ask == Ask::least) return Ask::most;
        if (ask == Ask::first) return Ask::last;
        return ask;
    };
    return pair(decoded) == pair(asked);
}

bool canPoseQuestion(const core::Game& game, const core::QuestionProblem& problem) {
    const auto& o = game.options.question();
    if (!sameQuestion(o.ask(), problem.ask)) return false;
    const auto& questions = *o.questionsOptions;
    switch (problem.ask) {
        case Ask::howMany:
            // A fixed group step must equal the problem's, while a random one takes any. A record
            // with a fixed image count is refused even if its count happens to be the same.
            return problem.imageCount >= game.options.startRange && problem.imageCount <= game.options.endRange &&
                   (questions.skip.isRandom || questions.skip.value == problem.groupSkip) && questions.imageCount.isRandom;
        case Ask::whichOne: {
            // Shapes and colours are asked from different lists: the same entry must name the same thing.
            const auto category = game.options.gameOptions->cards.category;
            bool shapes = category == content::CardCategory::shape || category == content::CardCategory::shapeItem;
            const auto& names = shapes ? game.vocabulary.firstShapeSet : game.vocabulary.firstColorSet;
            // The contains test comes before the lookup, so names is read only at an entry it has.
            return problem.shapeAnswer >= game.options.startRange && problem.shapeAnswer <= game.options.endRange &&
                   names.contains(problem.shapeAnswer) && names[problem.shapeAnswer] == problem.questionTwo;
        }
        case Ask::sum:
            // Text without a number becomes -1 and is refused; passed on as an empty value it
            // would count as in range.
            return o.numAnswers == 2 && questions.questionType2.is(content::QuestionPart::Form::random) &&
                   inRange(game, numberIn(problem.questionTwo).value_or(-1));
        case Ask::applesToMake:
        case Ask::applesToTakeAway: return inRange(game, numberIn(problem.questionTwo).value_or(-1));
        default:
            // There must be one value for each choice the record deals, so a problem with 3 values
            // does not go onto a board of 4.
            return static_cast<int>(problem.values.size()) == o.numChoices &&
                   std::all_of(problem.values.begin(), problem.values.end(), [&](int v) { return inRange(game, v); });
    }
}

void poseQuestion(core::Game& game, const core::QuestionProblem& problem) {
    auto& o = game.options.question();
    o.questionTwo = problem.questionTwo;
    o.imageCount = problem.imageCount;
    o.groupSkip = problem.groupSkip;
    if (problem.groupImage) game.drawMemory.randomGroupImage = problem.groupImage;
    if (!problem.appleImage.empty()) o.appleGameImage = problem.appleImage;
    if (problem.ask == Ask::whichOne) o.shapeAnswer = problem.shapeAnswer;
    // The sum asked for is also the row's answer. canPose has already refused text without a
    // number, so the 0 is not reached after it.
    if (problem.ask == Ask::sum) o.row.answer = core::EquationNumber::of(numberIn(problem.questionTwo).value_or(0));
}

}  // namespace

std::optional<core::ProblemNumbers> problemOnScreen(const core::Game& game) {
    switch (game.options.gameplayMode()) {
        case core::GameplayMode::equation: return equationOnScreen(game);
        case core::GameplayMode::counting: {
            const auto& o = game.options.counting();
            // The board is kept as a card count: 2 rows of 5 and 5 rows of 2 are both 10, and
            // either can pose the other's problem.
            return core::CountingProblem{o.startNumber, o.row * o.column, o.countingOptions->skip};
        }
        case core::GameplayMode::sequence: return sequenceOnScreen(game);
        case core::GameplayMode::question: return questionOnScreen(game);
        default: return std::nullopt;
    }
}

bool canPose(const core::Game& game, const core::ProblemNumbers& numbers) {
    const auto mode = game.options.gameplayMode();
    if (const auto* equation = std::get_if<core::EquationProblem>(&numbers))
        return mode == core::GameplayMode::equation && canPoseEquation(game, *equation);
    if (const auto* counting = std::get_if<core::CountingProblem>(&numbers))
        return mode == core::GameplayMode::counting && canPoseCounting(game, *counting);
    if (const auto* sequence = std::get_if<core::SequenceProblem>(&numbers))
        return mode == core::GameplayMode::sequence && canPoseSequence(game, *sequence);
    // The other kinds are ruled out above, and the mode is tested before std::get runs. A new
    // alternative in the variant needs its own branch, or std::get would throw here.
    return mode == core::GameplayMode::question && canPoseQuestion(game, std::get<core::QuestionProblem>(numbers));
}

// Call this only after canPose accepted the same game and problem: the options of the problem's
// kind are reached without another look at the mode.
void poseOptions(core::Game& game, const core::ProblemNumbers& numbers) {
    if (const auto* equation = std::get_if<core::EquationProblem>(&numbers)) {
        game.options.equation().row.equationSign = equation->sign;
    } else if (const auto* counting = std::get_if<core::CountingProblem>(&numbers)) {
        game.options.counting().startNumber = counting->start;
    } else if (const auto* sequence = std::get_if<core::SequenceProblem>(&numbers)) {
        auto& o = game.options.sequence();
        o.startNumber = sequence->start;
        // The blank's place, the unit and the step are not written here; for number rows
        // canPoseSequence has already required an equal step.
        o.imageCount = sequence->items;
    } else {
        poseQuestion(game, std::get<core::QuestionProblem>(numbers));
    }
}

}  // namespace practice
