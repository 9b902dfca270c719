/*
 * Boils one child's answer log down to the figures of a ChildSummary. The demonstration's picks
 * are dropped first; the rest are handed on as pointers into the caller's log, so nothing is
 * copied. Three passes then fill the same summary: totals and first tries, visits and minutes, and
 * the most missed problems. Visits and minutes compare each pick with the one before it, so they
 * count on the log being in order of play.
 */
#include "core/children/progress_summary.h"

#include <algorithm>
#include <map>

namespace core {

namespace {

constexpr std::int64_t secondsPerDay = 24 * 60 * 60;
// A pause longer than this between two picks is not counted as play, and one longer than newVisitGap
// starts a new visit of the level even when the game number goes on.
constexpr std::int64_t longestCountedPause = 2 * 60;
constexpr std::int64_t newVisitGap = 30 * 60;

// A game number that falls back starts a visit, while one that rises goes on with it: games 1, 2,
// 3 and then 1 on the same level make two visits.
bool startsVisit(const AnswerRecord* previous, const AnswerRecord& record) {
    return previous == nullptr || previous->level != record.level || record.game < previous->game ||
           record.time - previous->time > newVisitGap;
}

void countVisitsAndMinutes(const std::vector<const AnswerRecord*>& picks, ChildSummary& summary, std::int64_t now,
                           std::int64_t utcOffset) {
    const std::int64_t today = (now + utcOffset) / secondsPerDay;
    std::array<std::int64_t, summaryDays> seconds{};
    const AnswerRecord* previous = nullptr;
    for (const AnswerRecord* pick : picks) {
        bool inRange = pick->level >= 1 && pick->level <= summaryLevelCount;
        // A pick of a level outside the table counts for no visit, but its time still counts
        // below.
        if (inRange && startsVisit(previous, *pick)) ++summary.levels[static_cast<std::size_t>(pick->level - 1)].timesPlayed;
        if (previous != nullptr && !startsVisit(previous, *pick)) {
            std::int64_t daysAgo = today - (pick->time + utcOffset) / secondsPerDay;
            if (daysAgo >= 0 && daysAgo < summaryDays) {
                // The pause goes to the day of the later pick: today is slot 13, 13 days ago slot
                // 0. Five minutes count as two, and a clock set back adds 0.
                seconds[static_cast<std::size_t>(summaryDays - 1 - daysAgo)] +=
                    std::clamp<std::int64_t>(pick->time - previous->time, 0, longestCountedPause);
            }
        }
        previous = pick;
    }
    // Rounds to the nearest minute: 89 seconds give 1, 90 give 2.
    for (std::size_t day = 0; day < seconds.size(); ++day) summary.minutesByDay[day] = static_cast<int>((seconds[day] + 30) / 60);
}

void countMissed(const std::vector<const AnswerRecord*>& picks, ChildSummary& summary, std::int64_t now) {
    std::map<std::string, int> misses;
    for (const AnswerRecord* pick : picks) {
        if (!pick->right && now - pick->time <= missedWindowDays * secondsPerDay) ++misses[pick->problem];
    }
    for (const auto& [problem, count] : misses) summary.mostMissed.push_back({problem, count});
    // The map hands the problems over in text order, and the stable sort keeps that order among
    // equal counts.
    std::stable_sort(summary.mostMissed.begin(), summary.mostMissed.end(),
                     [](const MissedProblem& a, const MissedProblem& b) { return a.misses > b.misses; });
    if (summary.mostMissed.size() > mostMissedShown) summary.mostMissed.resize(mostMissedShown);
}

}  // namespace

ChildSummary summarise(const std::vector<AnswerRecord>& log, const std::array<bool, summaryLevelCount>& done,
                       std::int64_t now, std::int64_t utcOffset) {
    ChildSummary summary;
    for (std::size_t level = 0; level < done.size(); ++level) summary.levels[level].done = done[level];
    std::vector<const AnswerRecord*> picks;
    for (const auto& record : log) {
        if (!record.bot) picks.push_back(&record);
    }
    for (const AnswerRecord* pick : picks) {
        ++summary.picks;
        if (!pick->right) ++summary.wrongPicks;
        summary.lastPlayed = std::max(summary.lastPlayed, pick->time);
        if (pick->level < 1 || pick->level > summaryLevelCount || !pick->firstTry) continue;
        auto& level = summary.levels[static_cast<std::size_t>(pick->level - 1)];
        ++level.problems;
        if (pick->right) ++level.rightFirstTry;
    }
    countVisitsAndMinutes(picks, summary, now, utcOffset);
    countMissed(picks, summary, now);
    return summary;
}

}  // namespace core
