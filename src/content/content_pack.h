#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/game_record.h"
#include "content/level_map.h"

namespace content {

// The recorded walks of one level, as its entry in levelPaths.json gives them.
struct LevelWalks {
    std::vector<WalkRecord> waypoints;
    std::vector<WalkRecord> starPaths;
};

// levelPaths.json and gameDetails.json are nearly all of the content by size, and parsing them was most of
// a headless start, so the build also writes what the game reads of each in a compact binary form beside
// it. The JSON stays the source: a compact file carries a hash of the JSON text it was made from, a mark
// of the layout of the records, and a hash of its own bytes, and is used only while all three hold.
namespace content_pack {

inline constexpr const char* pathsFile = "content/levelPaths.pack";
inline constexpr const char* gamesFile = "content/gameDetails.pack";

using Walks = std::map<std::string, LevelWalks>;  // by "level1", "level2", ...
using Games = std::map<std::string, LevelGames>;

// The compact form of the records, made from the JSON text they were read from.
std::string pack(const Walks& walks, const std::string& sourceText);
std::string pack(const Games& games, const std::string& sourceText);

// The records of a compact form made from exactly this JSON text by this build's layout; nothing when it
// was made from other text or another layout, or is damaged.
std::optional<Walks> unpackWalks(const std::string& packed, const std::string& sourceText);
std::optional<Games> unpackGames(const std::string& packed, const std::string& sourceText);

}  // namespace content_pack

}  // namespace content
