/*
 * Turns what the board shows into plain words and hands a pick, with that text, to the practice
 * record and the answer hook. The functions that word a problem read the live game state or the
 * card they are given and change nothing.
 */
#include "games/pick_report.h"

#include "practice/returned_problems.h"

namespace games {

namespace {

std::string numberOrBlank(const core::EquationNumber& number) {
    return number.isBlank() ? "?" : std::to_string(*number.value);
}

// A picture's name as words: "pinkPig" reads "pink pig".
std::string spokenName(const std::string& name) {
    std::string words;
    for (char c : name) {
        // Only A to Z start a new word, and a capital in first place gets no space: "Cow" reads
        // "cow".
        if (c >= 'A' && c <= 'Z') {
            if (!words.empty()) words += ' ';
            words += static_cast<char>(c - 'A' + 'a');
        } else {
            words += c;
        }
    }
    return words;
}

std::string cardName(const core::Card& card) { return card.name.empty() ? std::to_string(card.id) : spokenName(card.name); }

}  // namespace

void reportPick(core::Game& game, std::string problem, const core::Card& picked, bool right) {
    // notePick comes first because the text is moved away in the next call.
    practice::notePick(game, problem, right);
    core::callHook(game.hooks.answerPicked, core::PickSeen{std::move(problem), cardName(picked), right});
}

std::string equationProblem(const core::Game& game) {
    const auto& row = game.options.equationRow();
    std::string form = numberOrBlank(row.choiceOne) + " " + std::string(core::signText(row.equationSign)) + " " +
                       numberOrBlank(row.choiceTwo) + " = " + numberOrBlank(row.answer);
    if (game.options.gameplayMode() != core::GameplayMode::question) return form;
    return questionProblem(game) + " " + form;
}

std::string questionProblem(const core::Game& game) {
    const auto& texts = game.texts;
    std::string first = texts.questionText ? texts.questionText->text() : "";
    std::string second = texts.questionTextTwo ? texts.questionTextTwo->text() : "";
    // The space goes in only between two filled lines, so a single line gets no stray blank.
    if (first.empty() || second.empty()) return first + second;
    return first + " " + second;
}

std::string sequenceProblem(const core::Game& game) {
    const auto& state = game.kindState.sequence();
    std::string row;
    for (std::size_t i = 0; i < state.pattern.size(); ++i) {
        if (i > 0) row += ", ";
        // location counts from 1: pattern 2, 4, 6 with location 2 reads "2, ?, 6".
        row += static_cast<int>(i) + 1 == state.location ? "?" : std::to_string(state.pattern[i]);
    }
    return row;
}

std::string oneAnswerProblem(const core::Game& game) {
    return game.options.gameplayMode() == core::GameplayMode::sequence ? sequenceProblem(game) : questionProblem(game);
}

std::string countingProblem(const core::Game& game) {
    const auto& options = game.options.counting();
    // The last number lies row times column minus one steps from the start: 2 rows of 5 from 5
    // with a skip of 5 end at 5 + 9 * 5 = 50.
    int last = options.startNumber + (options.row * options.column - 1) * options.countingOptions->skip;
    return "count " + std::to_string(options.startNumber) + " to " + std::to_string(last) + ": " +
           std::to_string(game.kindState.counting().currentCountingNumber);
}

std::string matchingProblem(const core::Card& first) { return "match " + cardName(first); }

}  // namespace games
