/*
 * Keeps the problems a child missed and brings them back in later games. All of it runs on
 * game.returns in a set order: startVisit fills due, chooseReturn moves one problem from due to
 * posed, noteProblemShown records what is on screen, notePick files the first miss and
 * settleProblem credits a clean win. Only list goes to the child's file; the rest is rebuilt at
 * each visit or game.
 */
#include "practice/returned_problems.h"

#include <algorithm>

#include "core/children/returns_file.h"
#include "engine/local_time.h"
#include "practice/problem_numbers.h"

namespace practice {

namespace {

// localDay divides by this after adding the offset: 82800 seconds with an offset of 7200 give
// 90000, which is day 1, although the day without the offset is still 0.
constexpr std::int64_t secondsPerDay = 24 * 60 * 60;

// Days count as the child lives them, from local midnight.
std::int64_t localDay(std::int64_t wallSeconds) { return (wallSeconds + engine::utcOffsetAt(wallSeconds)) / secondsPerDay; }

// The level is part of what makes an entry: the same numbers missed at two levels are two entries,
// each with its own right days.
std::vector<core::ReturnedProblem>::iterator findEntry(core::ReturnsState& returns, int level, const core::ProblemNumbers& numbers) {
    return std::find_if(returns.list.begin(), returns.list.end(),
                        [&](const core::ReturnedProblem& entry) { return entry.level == level && entry.numbers == numbers; });
}

void writeList(core::Game& game) {
    const std::string name = core::returnsFileOf(game.children.playing());
    // The list in memory still changes during such a run; only the file stays as it was found.
    if (game.returns.keepFileAsFound) {
        game.rt.log().printOnce("kept:" + name, name + " could not be read at start; this run does not write over it");
        return;
    }
    auto written = core::writeReturns(game.rt.files(), name, game.returns.list);
    if (!written) game.rt.print("cannot write " + name + " (" + written.reason + ")");
}

// A problem already due keeps its place and is not added twice.
void comeBackLater(core::ReturnsState& returns, const core::ProblemNumbers& numbers) {
    if (std::find(returns.due.begin(), returns.due.end(), numbers) == returns.due.end()) returns.due.push_back(numbers);
}

// Missed again, a problem starts over as the newest: its right days count from this miss.
void keepMiss(core::Game& game, const core::ProblemNumbers& numbers, const std::string& text) {
    auto& returns = game.returns;
    const int level = game.levelRun.level;
    if (auto found = findEntry(returns, level, numbers); found != returns.list.end()) returns.list.erase(found);
    returns.list.push_back({.level = level, .numbers = numbers, .text = text, .missedAt = game.rt.wallClockSeconds()});
    // New entries go on at the back, so the oldest stand in front: 31 entries lose the first one.
    if (returns.list.size() > returnedProblemsKept)
        returns.list.erase(returns.list.begin(), returns.list.end() - static_cast<std::ptrdiff_t>(returnedProblemsKept));
    comeBackLater(returns, numbers);
}

// Whether the list changed.
bool keepRightTry(core::Game& game, const core::ProblemNumbers& numbers) {
    auto& returns = game.returns;
    auto found = findEntry(returns, game.levelRun.level, numbers);
    if (found == returns.list.end()) return false;
    std::int64_t today = localDay(game.rt.wallClockSeconds());
    auto& days = found->rightDays;
    // Two right tries on one day count once, so the second day must be a different one.
    if (std::find(days.begin(), days.end(), today) != days.end()) return false;
    days.push_back(today);
    // Both found and days point into the erased entry, so neither may be used after this.
    if (days.size() >= rightDaysToLeave) returns.list.erase(found);
    return true;
}

}  // namespace

void startVisit(core::Game& game) {
    auto& returns = game.returns;
    returns.due.clear();
    returns.posed.reset();
    returns.onScreen.reset();
    for (const auto& entry : returns.list) {
        if (entry.level == game.levelRun.level) returns.due.push_back(entry.numbers);
    }
}

void chooseReturn(core::Game& game) {
    auto& returns = game.returns;
    returns.posed.reset();
    returns.onScreen.reset();
    auto fits = std::find_if(returns.due.begin(), returns.due.end(), [&](const auto& numbers) { return canPose(game, numbers); });
    if (fits == returns.due.end()) return;
    // Copied before the erase, which makes fits invalid.
    returns.posed = *fits;
    returns.due.erase(fits);
    poseOptions(game, *returns.posed);
}

bool isReturned(const core::Game& game) { return game.returns.posed.has_value(); }

void noteProblemShown(core::Game& game) {
    game.returns.onScreen = problemOnScreen(game);
    game.returns.missedText.clear();
}

void notePick(core::Game& game, const std::string& problem, bool right) {
    auto& returns = game.returns;
    // A missedText that is not empty marks this problem's miss as already kept, so further wrong
    // picks change nothing.
    if (right || !returns.onScreen || !returns.missedText.empty()) return;
    // Kept at once: a child who leaves the level after a miss still meets the problem again.
    returns.missedText = problem;
    keepMiss(game, *returns.onScreen, problem);
    writeList(game);
}

void settleProblem(core::Game& game) {
    auto& returns = game.returns;
    if (!returns.onScreen) return;
    const auto numbers = *returns.onScreen;
    // Cleared at once, so a second call for the same problem returns early and cannot credit it
    // again.
    returns.onScreen.reset();
    if (game.kindState.tries.wonAtFirstTry() && returns.missedText.empty() && keepRightTry(game, numbers)) writeList(game);
}

}  // namespace practice
