/*
 * Turns summary figures into a percentage or words, with a separate answer where there is nothing
 * to tell yet.
 */
#include "core/children/summary_text.h"

#include "core/children/answers_csv.h"

namespace core {

std::optional<int> firstTryPercent(const LevelSummary& level) {
    if (level.problems <= 0) return std::nullopt;
    // Integer division drops the fraction: 2 right of 3 gives 66.
    return 100 * level.rightFirstTry / level.problems;
}

std::string missedText(int misses) {
    return misses == 1 ? std::string("missed once") : "missed " + std::to_string(misses) + " times";
}

std::string lastPlayedText(std::int64_t lastPlayed, std::int64_t utcOffset) {
    return lastPlayed == 0 ? std::string("never") : localDateTime(lastPlayed, utcOffset);
}

}  // namespace core
