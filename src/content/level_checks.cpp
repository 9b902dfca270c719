/*
 * Checks the levels' maps and games against each other once they have been read. checkLevels pairs
 * the two tables by key and hands each pair to checkLevel, which looks at the games, the stops,
 * the picture and then each walk. Everything goes through report.require, whose result is used
 * where a later step depends on the condition. Most checks carry on after a failure, so one run
 * can name several faults of a level.
 */
#include <map>
#include <set>

#include "content/check_report.h"
#include "content/course_summary.h"

namespace content {

namespace {

const std::set<std::string> musicPictures{"worldBG1", "worldBG5", "worldBG6", "worldBG7"};

void checkWalk(const WalkRecord& walk, const std::string& where, const CheckReport& report) {
    // Stops here when there are no points, because front and back below need at least one.
    if (!report.require(!walk.origpath.empty(), where, "has no recorded points")) return;
    report.require(walk.time >= 0, where, "has a negative time");
    // Repeats may be left out; when given, -1 is the lowest value allowed.
    report.require(!walk.repeats || *walk.repeats >= -1, where, "repeats below -1");
    if (walk.snapto == 1) {
        const auto& first = walk.origpath.front();
        const auto& last = walk.origpath.back();
        // The scales below divide by the distance between the recorded ends on each axis, so that
        // distance must not be zero. Without a start and finish there is nothing to stretch onto,
        // and the check ends.
        if (!report.require(first.x != last.x && first.y != last.y, where,
                            "is stretched onto its end points (snapto 1) but its recorded ends share an x or a y") ||
            !walk.start || !walk.finish)
            return;
        // A stretch far from 1 would blow the path's small wobbles up into leaps, or turn it over.
        double sx = (walk.finish->x - walk.start->x) / (last.x - first.x);
        // For example, ends recorded 200 apart in x and placed 500 apart give a scale of 2.5,
        // which is reported. A negative scale, where the path would be turned over, fails the
        // lower bound of 0.5.
        double sy = (walk.finish->y - walk.start->y) / (last.y - first.y);
        report.require(sx >= 0.5 && sx <= 2 && sy >= 0.5 && sy <= 2, where,
                       "is stretched onto its end points by more than twice or less than half");
    }
}

int countStops(const LevelGames& games) {
    int stops = 0;
    // The flag adds 1 when set and 0 when not.
    for (const auto& game : games.games) stops += game.nextWaypoint;
    return stops;
}

// A level teaches by steps: a game played twice in one level is a step lost.
void checkGamesDiffer(const std::string& key, const LevelGames& games, const CheckReport& report) {
    std::map<std::string, int> firstOf;
    for (int n = 1; n <= games.count(); ++n) {
        // emplace leaves an existing entry as it is, so repeats are reported against the earliest
        // game: if games 2, 5 and 7 match, both 5 and 7 name game2.
        auto [first, fresh] = firstOf.emplace(playedGame(games.game(n)), n);
        report.require(fresh, key + " game" + std::to_string(n), "plays the same game as game" + std::to_string(first->second));
    }
}

void checkLevel(const std::string& key, const LevelMap& map, const LevelGames& games, const CheckReport& report) {
    checkGamesDiffer(key, games, report);
    report.require(games.count() > 0, key, "has no games");
    // Games are numbered from 1, so a level without games has no last game to ask for.
    if (games.count() > 0)
        report.require(games.game(games.count()).nextWaypoint, key, "its last game is not a stop on the path");
    int stops = countStops(games);
    report.require(stops >= 2, key, "has " + std::to_string(stops) + " stops; a level needs at least two");
    // Spare waypoints are accepted; three stops with two waypoints are not.
    report.require(static_cast<int>(map.waypoints.size()) >= stops, key,
                   "has " + std::to_string(map.waypoints.size()) + " waypoints for " + std::to_string(stops) + " stops");
    report.require(!map.starPaths.empty(), key, "has no star path");
    report.require(musicPictures.count(map.background.image) > 0, key,
                   "its picture \"" + map.background.image + "\" is not one of the pictures that carry music");
    for (std::size_t i = 0; i < map.waypoints.size(); ++i) {
        auto where = key + " waypoint " + std::to_string(i + 1);
        const auto& walk = map.waypoints[i];
        // Asked of waypoints only: star paths may leave out their start and finish.
        report.require(walk.start && walk.finish, where, "needs its start and finish (they place the markers)");
        checkWalk(walk, where, report);
    }
    for (std::size_t i = 0; i < map.starPaths.size(); ++i)
        checkWalk(map.starPaths[i], key + " star path " + std::to_string(i + 1), report);
}

}  // namespace

void checkLevels(const Records& records, const CheckReport& report) {
    for (const auto& [key, map] : records.levelDetails) {
        auto games = records.gameDetails.find(key);
        // A map without games is reported once and skipped, as the level checks need both halves.
        if (!report.require(games != records.gameDetails.end(), key, "has a map but no games")) continue;
        checkLevel(key, map, games->second, report);
    }
    // The loop above goes through maps only, so games whose key has no map are found here.
    for (const auto& [key, games] : records.gameDetails)
        report.require(records.levelDetails.count(key) > 0, key, "has games but no map");
}

}  // namespace content
