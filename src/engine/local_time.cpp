/*
 * Takes the offset, daylight saving included, from the C library's local time; 0 when conversion
 * fails.
 */
#include "engine/local_time.h"

#include <ctime>

namespace engine {

std::int64_t utcOffsetAt(std::int64_t wallSeconds) {
    std::time_t time = static_cast<std::time_t>(wallSeconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

}  // namespace engine
