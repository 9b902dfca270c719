#pragma once

#include <cstdint>

namespace engine {

// How many seconds local time is ahead of UTC at that wall-clock time (whole seconds since 1970).
std::int64_t utcOffsetAt(std::int64_t wallSeconds);

}  // namespace engine
