#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/children/answer_record.h"
#include "core/game.h"

namespace practice {

// At least this share of a visit's problems right at the first pick makes it mostly right.
inline constexpr double mostlyRightShare = 0.7;

core::StarLook lookOf(const core::VisitTally& tally);

// Whether a pick counts for the star: the child's own (not the demonstration's), and not a memory game's,
// where a pair of cards not yet seen cannot be known.
bool countsForStar(const core::AnswerRecord& record);

// The last finished visit of every level in the log (oldest record first). A visit is the run of records of
// one level whose game numbers do not go back; it is finished when its level's last game was won.
// gamesInLevel[n] is the number of games of level n + 1.
std::array<std::optional<core::VisitTally>, core::LevelStars::levelCount> lastFinishedVisits(
    const std::vector<core::AnswerRecord>& log, const std::array<int, core::LevelStars::levelCount>& gamesInLevel);

// Reads the playing child's log for the stars, once for each child who plays.
void readStars(core::Game& game);
// The star of a finished level for the playing child. A level finished before any pick of it was logged
// shows as played.
core::StarLook starLook(core::Game& game, int level);
// The picture of the star.
const char* starPicture(core::StarLook look);

// The visit of a level begins; every pick is counted into it; the won level keeps it as its last.
void startStarVisit(core::Game& game);
void countForStar(core::Game& game, const core::AnswerRecord& record);
void finishStarVisit(core::Game& game);

}  // namespace practice
