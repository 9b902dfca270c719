#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/state/game_options.h"

namespace core {

// An equation as it was shown: its sign, which places were blanks, and every number the game knew (a
// small equation knows its answer even while the answer is a blank).
struct EquationProblem {
    Sign sign = Sign::plus;
    std::array<bool, 3> blanks{};  // first number, second number, answer
    std::optional<int> first, second, answer;
    bool operator==(const EquationProblem&) const = default;
};

// A counting board: its first number, how many cards and the step between them.
struct CountingProblem {
    int start = 1;
    int cards = 0;
    int skip = 1;
    bool operator==(const CountingProblem&) const = default;
};

// A row of numbers (by its start and step) or of pictures (by its repeating unit), and where its blank was.
struct SequenceProblem {
    bool numbers = true;
    int start = 1;
    int skip = 1;
    std::vector<int> unit;
    int items = 0;
    int location = 0;
    bool operator==(const SequenceProblem&) const = default;
};

// A question by what it asks and what it was about: the picture or category or target, the pictures shown,
// the group picture, the shape or colour asked for, and the cards' values where they make the problem
// (most, least, first, last).
struct QuestionProblem {
    Ask ask = Ask::other;
    std::string questionTwo;
    int imageCount = 0;
    int groupSkip = 1;
    std::optional<int> groupImage;
    std::string appleImage;
    int shapeAnswer = 0;
    std::vector<int> values;
    bool operator==(const QuestionProblem&) const = default;
};

using ProblemNumbers = std::variant<EquationProblem, CountingProblem, SequenceProblem, QuestionProblem>;

// A problem a child got wrong at the first try, kept until it has been right at the first try on two
// different days.
struct ReturnedProblem {
    int level = 0;
    ProblemNumbers numbers;  // its kind of game follows from its kind of numbers
    std::string text;           // as the answer log reads it
    std::int64_t missedAt = 0;  // wall clock of the latest miss
    std::vector<std::int64_t> rightDays;  // local days (since 1970) of right first tries since the latest miss
};

// The playing child's returned problems, and where the level being played stands with them.
struct ReturnsState {
    std::vector<ReturnedProblem> list;  // oldest first
    bool keepFileAsFound = false;       // the file could not be read: this run does not write over it
    // Problems of this level still to come back in this visit, in order.
    std::vector<ProblemNumbers> due;
    // The problem on screen when it is a returned one.
    std::optional<ProblemNumbers> posed;
    // The problem on screen when it could come back, and how the log read it at its first wrong pick.
    std::optional<ProblemNumbers> onScreen;
    std::string missedText;
};

}  // namespace core
