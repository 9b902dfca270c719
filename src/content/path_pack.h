#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/level_map.h"

namespace content {

// The recorded walks of one level, as its entry in levelPaths.json gives them.
struct LevelWalks {
    std::vector<WalkRecord> waypoints;
    std::vector<WalkRecord> starPaths;
};

// levelPaths.json is most of the content by size and parsing it most of a headless start, so the build
// also writes its walks in a compact binary form beside it. The JSON stays the source: the compact form
// carries a hash of the JSON text it was made from and one of its own bytes, and is used only when both
// still hold.
namespace path_pack {

inline constexpr const char* file = "content/levelPaths.pack";

// The compact form of the walks, made from the JSON text they were read from.
std::string pack(const std::map<std::string, LevelWalks>& levels, const std::string& sourceText);

// The walks of a compact form made from exactly this JSON text; nothing when it was made from other text,
// by another version of this format, or is damaged.
std::optional<std::map<std::string, LevelWalks>> unpack(const std::string& packed, const std::string& sourceText);

}  // namespace path_pack

}  // namespace content
