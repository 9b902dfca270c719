#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/children/progress_summary.h"

namespace core {

// The words the progress page and --report share, so that both say the same thing of the same figures.

// The share of a level's problems right at the first pick, in whole percent; nothing before any problem.
std::optional<int> firstTryPercent(const LevelSummary& level);
// "missed once", "missed 3 times".
std::string missedText(int misses);
// "2027-01-02 14:05" in local time, or "never".
std::string lastPlayedText(std::int64_t lastPlayed, std::int64_t utcOffset);

}  // namespace core
