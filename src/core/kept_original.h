#pragma once

#include <string>

#include "engine/files.h"
#include "engine/runtime.h"

namespace core {

// Keeps the text of a save file as it was found beside it, before the game first writes over a file that
// held something it could not decode, so that a parent or a developer can always bring it back:
// "levelData.txt.unreadable-YYYYMMDD-HHMMSS" (the runtime's wall clock, UTC). Only the newest
// keptOriginals copies of one file stay.
inline constexpr int keptOriginals = 3;
// The kept copy's name, or empty with the reason in failure when it could not be written.
std::string keepOriginal(engine::Runtime& rt, const std::string& fileName, const std::string& original,
                         std::string& failure);

}  // namespace core
