#pragma once

#include "core/state/settings.h"
#include "engine/files.h"
#include "engine/log.h"

namespace menus {

inline constexpr const char* settingsRecordFile = "settings.json";

// Reads the links and rate-prompt record shipped in the resource folder; a field it lacks keeps its
// built-in value (and is logged).
core::SettingsRecord loadSettingsRecord(const engine::Files& files, engine::Log& log);

}  // namespace menus
