#pragma once

#include "core/game.h"

namespace core {

inline constexpr const char* settingsFileName = "savedData.txt";
inline constexpr const char* progressFileName = "levelData.txt";
inline constexpr const char* defaultsFileName = "parentsDefaults.txt";

// Reads the settings and the progress list into the game, creating the progress file when it is missing.
// Anything unreadable falls back to the defaults field by field (or entry by entry), with one log line each.
void load(Game& game);
// Writes the settings record.
void save(Game& game);
// Marks the level just completed (unless a tap woke a character) and writes the whole progress list.
void saveLevelData(Game& game);

}  // namespace core
