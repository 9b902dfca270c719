#pragma once

#include <variant>
#include <vector>

#include "core/state/modes.h"

namespace core {

struct CountingGameState {
    int currentCountingNumber = 1;  // the number to pick next
};

// The sequence row: its values, the repeating unit of a picture row, the blank and its value.
struct SequenceGameState {
    std::vector<int> pattern;
    std::vector<int> sequence;
    int location = 0;
    int sequenceAnswer = 0;
};

struct QuestionGameState {
    int questionAnswer = 0;  // the right value of a one-answer question with one right value
};

// What the current game keeps of its own while it is played, beside the board every card game shares. The
// level run makes it afresh for every game, of the game's kind; asking for another kind's state throws.
// Matching and equation games keep nothing beyond the shared board.
struct KindState {
    std::variant<std::monostate, CountingGameState, SequenceGameState, QuestionGameState> current;

    static KindState of(GameplayMode mode) {
        switch (mode) {
            case GameplayMode::counting: return {CountingGameState{}};
            case GameplayMode::sequence: return {SequenceGameState{}};
            case GameplayMode::question: return {QuestionGameState{}};
            default: return {};
        }
    }

    CountingGameState& counting() { return std::get<CountingGameState>(current); }
    const CountingGameState& counting() const { return std::get<CountingGameState>(current); }
    SequenceGameState& sequence() { return std::get<SequenceGameState>(current); }
    const SequenceGameState& sequence() const { return std::get<SequenceGameState>(current); }
    QuestionGameState& question() { return std::get<QuestionGameState>(current); }
    const QuestionGameState& question() const { return std::get<QuestionGameState>(current); }
};

}  // namespace core
