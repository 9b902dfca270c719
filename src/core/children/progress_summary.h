#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/children/answer_record.h"

namespace core {

inline constexpr int summaryLevelCount = 14;
inline constexpr int summaryDays = 14;
inline constexpr int missedWindowDays = 30;
inline constexpr std::size_t mostMissedShown = 8;

struct LevelSummary {
    bool done = false;
    int timesPlayed = 0;
    int problems = 0;       // problems met (first picks)
    int rightFirstTry = 0;  // of those, right at the first pick
};

struct MissedProblem {
    std::string problem;
    int misses = 0;
};

// What the parents' progress page and --report show of one child. The demonstration's picks are kept in
// the log but left out of every figure here.
struct ChildSummary {
    std::array<LevelSummary, summaryLevelCount> levels{};
    std::vector<MissedProblem> mostMissed;        // the last 30 days, most missed first
    std::array<int, summaryDays> minutesByDay{};  // the last 14 days, today last
    std::int64_t lastPlayed = 0;                  // wall clock of the last pick; 0: never
    int picks = 0;
    int wrongPicks = 0;
};

// done[n] says whether level n + 1 is finished (from the child's progress). now and the offset of local
// time from UTC (in seconds) place the days.
ChildSummary summarise(const std::vector<AnswerRecord>& log, const std::array<bool, summaryLevelCount>& done,
                       std::int64_t now, std::int64_t utcOffset);

}  // namespace core
