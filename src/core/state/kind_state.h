#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/state/modes.h"

namespace core {

// The matching board: its counts, the picks and what a hint or a peek turned up.
struct MatchingGameState {
    std::vector<int> chosen;  // ids of the picked cards, in picking order
    std::vector<std::string> cardImages;
    std::vector<int> cardPairs;
    int totalPairs = 0;
    int numCards = 0;
    int correctNum = 0;
    int turnedNum = 2;
    int turnedNum2 = 0;  // 1 after the first pick of a pair, 2 after the second
    bool showAllCards = false;
    bool automaticPeek = false;
    int flipped = 0;  // the card a hint turned face up, until it turns back; 0 for none
};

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
// An equation game keeps nothing beyond the shared board and its options' row.
struct KindState {
    std::variant<std::monostate, MatchingGameState, CountingGameState, SequenceGameState, QuestionGameState> current;

    static KindState of(GameplayMode mode) {
        switch (mode) {
            case GameplayMode::showMeMatching:
            case GameplayMode::traditionalMatching: return {MatchingGameState{}};
            case GameplayMode::counting: return {CountingGameState{}};
            case GameplayMode::sequence: return {SequenceGameState{}};
            case GameplayMode::question: return {QuestionGameState{}};
            default: return {};
        }
    }

    MatchingGameState& matching() { return std::get<MatchingGameState>(current); }
    const MatchingGameState& matching() const { return std::get<MatchingGameState>(current); }
    CountingGameState& counting() { return std::get<CountingGameState>(current); }
    const CountingGameState& counting() const { return std::get<CountingGameState>(current); }
    SequenceGameState& sequence() { return std::get<SequenceGameState>(current); }
    const SequenceGameState& sequence() const { return std::get<SequenceGameState>(current); }
    QuestionGameState& question() { return std::get<QuestionGameState>(current); }
    const QuestionGameState& question() const { return std::get<QuestionGameState>(current); }
};

}  // namespace core
