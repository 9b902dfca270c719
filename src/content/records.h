#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/carousel_rows.h"
#include "content/game_record.h"
#include "content/level_map.h"
#include "content/tables.h"
#include "core/state/settings.h"
#include "engine/files.h"

namespace content {

// The game's constant content, loaded once at start and shared read-only.
struct Records {
    std::map<std::string, LevelMap> levelDetails;     // "level1", "level2", ...
    std::map<std::string, LevelGames> gameDetails;    // "level1", "level2", ...
    Tables tables;
    CarouselRecord carousel;
    core::SettingsRecord settings;  // the links and rate-prompt texts

    const LevelMap* levelMap(int level) const;
    const LevelGames* levelGames(int level) const;
};

std::string levelKey(int level);

// The data files of the resource folder that the records are read from.
namespace files {
inline constexpr const char* levelIntroductions = "content/levelIntroductions.json";
inline constexpr const char* levelMaps = "content/levelMaps.json";
inline constexpr const char* levelPaths = "content/levelPaths.json";
inline constexpr const char* gameDetails = "content/gameDetails.json";
inline constexpr const char* vocabulary = "content/vocabulary.json";
inline constexpr const char* placements = "content/placements.json";
inline constexpr const char* equations = "content/equations.json";
inline constexpr const char* matchingLayouts = "content/matchingLayouts.json";
inline constexpr const char* sounds = "content/sounds.json";
inline constexpr const char* carousel = "content/carousel.json";
inline constexpr const char* settings = "settings.json";
}  // namespace files

// Where the level paths and the game records come from: the compact forms the build makes of their JSON
// files, each while it was made from its file as it stands (see content_pack.h), or always the JSON (the
// content check).
enum class ContentSource { compactWhenCurrent, json };

// Reads every content file. A file that is missing, is not JSON, or lacks a field the game reads gives one
// problem line each, and then there are no records.
std::shared_ptr<const Records> loadRecords(const engine::Files& resources, std::vector<std::string>& problems,
                                           ContentSource source = ContentSource::compactWhenCurrent);

}  // namespace content
