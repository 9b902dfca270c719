#include "engine/random.h"

namespace engine {

int Random::range(int low, int high) {
    ++draws_;
    if (high <= low) return low;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    // Rejection keeps every value equally likely; std::uniform_int_distribution differs between libraries.
    std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t value;
    do {
        value = generator_();
    } while (value >= limit);
    return static_cast<int>(low + static_cast<std::int64_t>(value % span));
}

double Random::unit() {
    ++draws_;
    return static_cast<double>(generator_()) / 4294967296.0;
}

}  // namespace engine
