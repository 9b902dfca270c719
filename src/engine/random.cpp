/*
 * Draws whole and real numbers from one seeded generator, in a way that depends only on its 32-bit
 * outputs.
 */
#include "engine/random.h"

#include <string>

#include "engine/log.h"

namespace engine {

int Random::range(int low, int high) {
    // Counts calls, not generator outputs: a call may use several outputs, or none when low is not
    // below high.
    ++draws_;
    if (high < low) reportEmpty(low, high);
    if (high <= low) return low;
    // Widened first, since the difference can overflow an int: the full int range gives a span of
    // 2^32.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    // Rejection keeps every value equally likely; std::uniform_int_distribution differs between libraries.
    std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t value;
    // For 1 to 6 the limit is 4294967292, so the four highest outputs are drawn again.
    do {
        value = generator_();
    } while (value >= limit);
    return static_cast<int>(low + static_cast<std::int64_t>(value % span));
}

double Random::unit() {
    ++draws_;
    // Dividing by 2^32 keeps even the largest output below 1.
    return static_cast<double>(generator_()) / 4294967296.0;
}

void Random::reportEmpty(int low, int high) {
    if (!log_) return;
    auto range = std::to_string(low) + " to " + std::to_string(high);
    log_->printOnce("random range " + range, "random: drawn from the empty range " + range + "; took " + std::to_string(low));
}

}  // namespace engine
