#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/command_line.h"

namespace app {

// Why one of the run's output files (trace, screenshot, frame log) may not be written where it was asked
// for: it is one of the game's own files in the data folder (a link or a second name for one counts).
// Nothing when every output may be written.
std::optional<std::string> outputClash(const AppOptions& options, const std::filesystem::path& dataDir);

}  // namespace app
