#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/modes.h"

namespace core {

// One pick a child made, as the answer log keeps it: one JSON object a line.
struct AnswerRecord {
    std::int64_t time = 0;  // wall clock, whole seconds since 1970
    int level = 0;
    int game = 0;  // the game's number within its level, from 1
    GameplayMode mode = GameplayMode::counting;
    std::string problem;  // as a person would read it: "3 + 2 = ?", "How many frogs? 7"
    std::string picked;   // the card, as a person would name it
    bool right = false;
    bool firstTry = true;  // the first pick at this problem
    bool helped = false;   // won after wrong picks or with help shown
    int ms = 0;            // from the moment the cards could be picked to the pick
    bool bot = false;      // the demonstration's pick, not a child's
    bool returned = false; // a problem missed before, come back
};

std::string_view gameplayModeName(GameplayMode mode);
std::optional<GameplayMode> gameplayModeNamed(std::string_view name);

// The record as one line of JSON, newline included.
std::string answerLine(const AnswerRecord& record);
// The record a line holds, or nothing for a line that is torn or not a record.
std::optional<AnswerRecord> parseAnswerLine(std::string_view line);

}  // namespace core
