#pragma once

#include "core/game.h"

namespace core {

inline constexpr const char* settingsFileName = "savedData.txt";
inline constexpr const char* progressFileName = "levelData.txt";
inline constexpr const char* defaultsFileName = "parentsDefaults.txt";

// Reads the settings and the progress list into the game, creating the progress file when it is missing.
// Anything undecodable falls back to the defaults field by field (or entry by entry), with one log line each.
// A file that is there but cannot be read is told to the user and never written over in this run.
// Temporary files a killed save left behind are removed first.
void load(Game& game);
// Reads the progress of the child who plays now (after a change of child), as load reads the first one's.
void loadPlayingChild(Game& game);
// Writes the settings record. A write that fails is logged; the user is told when saving begins to fail
// and when it works again, and the savingChanged hook is called then.
void save(Game& game);
// Marks the level just completed (unless a tap woke a character) and writes the whole progress list, as save does.
void saveLevelData(Game& game);

}  // namespace core
