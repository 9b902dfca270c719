/*
 * Rates a level by the share of problems answered right at the first pick in its last finished
 * visit. Two routes fill the same tallies: readStars rebuilds them from the playing child's log,
 * and the start, count and finish calls tally a visit as it is played. starLook makes sure the log
 * has been read for the current child before it turns a tally into a look.
 */
#include "practice/level_stars.h"

#include "content/records.h"
#include "core/children/answer_log.h"

namespace practice {

namespace {

// Later picks at a problem change nothing, so three first tries with two right give 2 of 3 however
// many picks followed.
void count(core::VisitTally& tally, const core::AnswerRecord& record) {
    if (!record.firstTry) return;
    ++tally.problems;
    if (record.right) ++tally.rightFirstTry;
}

std::array<int, core::LevelStars::levelCount> gamesInLevels(const core::Game& game) {
    std::array<int, core::LevelStars::levelCount> games{};
    for (int level = 1; level <= core::LevelStars::levelCount; ++level) {
        const auto* record = game.content ? game.content->levelGames(level) : nullptr;
        games[static_cast<std::size_t>(level - 1)] = record ? record->count() : 0;
    }
    return games;
}

bool isLevel(int level) { return level >= 1 && level <= core::LevelStars::levelCount; }

}  // namespace

void readStars(core::Game& game) {
    auto& stars = game.levelStars;
    const auto& child = game.children.playing();
    // Stars for many levels cost one reading of the log, until another slot plays.
    if (stars.readForSlot == child.slot) return;
    stars.readForSlot = child.slot;
    stars.lastFinished = lastFinishedVisits(core::readAnswerLog(game.rt.files(), core::answerLogOf(child)), gamesInLevels(game));
}

const char* starPicture(core::StarLook look) {
    switch (look) {
        case core::StarLook::played: return "Images/UI/selectionStarPlayed.png";
        case core::StarLook::mostlyRight: return "Images/UI/selectionStarMostlyRight.png";
        case core::StarLook::allRight: break;
    }
    return "Images/UI/selectionStar.png";
}

core::StarLook lookOf(const core::VisitTally& tally) {
    // Without the check for problems, an empty tally would pass as all right, 0 being equal to 0.
    if (tally.problems > 0 && tally.rightFirstTry == tally.problems) return core::StarLook::allRight;
    // Of 5 problems the share asks for 3.5, so 4 right are enough and 3 are not.
    if (tally.problems > 0 && tally.rightFirstTry >= mostlyRightShare * tally.problems) return core::StarLook::mostlyRight;
    return core::StarLook::played;
}

bool countsForStar(const core::AnswerRecord& record) {
    return !record.bot && record.mode != core::GameplayMode::traditionalMatching;
}

std::array<std::optional<core::VisitTally>, core::LevelStars::levelCount> lastFinishedVisits(
    const std::vector<core::AnswerRecord>& log, const std::array<int, core::LevelStars::levelCount>& gamesInLevel) {
    std::array<std::optional<core::VisitTally>, core::LevelStars::levelCount> last{};
    core::VisitTally visit;
    int level = 0, game = 0;
    bool won = false;
    // An unfinished visit stores nothing, so an earlier finished one keeps its place; a later
    // finished one replaces it.
    auto close = [&] {
        if (won && isLevel(level)) last[static_cast<std::size_t>(level - 1)] = visit;
    };
    for (const auto& record : log) {
        if (record.bot) continue;
        // Games 1, 2, 3 and then 1 of the same level make two visits. The starting level 0 is no
        // level, so the first close stores nothing.
        if (record.level != level || record.game < game) {
            close();
            visit = {};
            won = false;
            level = record.level;
        }
        game = record.game;
        if (countsForStar(record)) count(visit, record);
        // Any right pick in the last game finishes the visit, even a later try or a memory game's
        // pick that is not counted above.
        if (isLevel(level) && record.right && record.game == gamesInLevel[static_cast<std::size_t>(level - 1)]) won = true;
    }
    // The last visit has no record after it to close it.
    close();
    return last;
}

core::StarLook starLook(core::Game& game, int level) {
    readStars(game);
    if (!isLevel(level)) return core::StarLook::played;
    const auto& last = game.levelStars.lastFinished[static_cast<std::size_t>(level - 1)];
    return last ? lookOf(*last) : core::StarLook::played;
}

void startStarVisit(core::Game& game) { game.levelStars.visit = {}; }

void countForStar(core::Game& game, const core::AnswerRecord& record) {
    if (countsForStar(record)) count(game.levelStars.visit, record);
}

void finishStarVisit(core::Game& game) {
    auto& stars = game.levelStars;
    int level = game.levelRun.level;
    // The demonstration's visits leave the child's stars as they were, as its picks leave the log's figures.
    // Before the log is read, it holds this visit itself.
    if (game.botPlays || stars.readForSlot != game.children.playing().slot || !isLevel(level)) return;
    // The tally is copied, so clearing the visit for the next level leaves this star as it is.
    stars.lastFinished[static_cast<std::size_t>(level - 1)] = stars.visit;
}

}  // namespace practice
