/*
 * Sorts a copy of the timings for each quantile, so the recorded order stays as it was.
 */
#include "support/samples.h"

#include <algorithm>
#include <cstdio>

namespace bench {

double Samples::quantile(double q) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    // Rounds to the nearest rank without interpolating: of 4 values the median is index 2 (1.5 +
    // 0.5), of 200 the p99 is index 197.
    auto index = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

double Samples::max() const { return values_.empty() ? 0 : *std::max_element(values_.begin(), values_.end()); }

std::string Samples::summary(const char* unit, double scale) const {
    char line[160];
    std::snprintf(line, sizeof line, "median %.*f, p99 %.*f, max %.*f %s", scale < 1 ? 2 : 1, median() * scale,
                  scale < 1 ? 2 : 1, p99() * scale, scale < 1 ? 2 : 1, max() * scale, unit);
    return line;
}

}  // namespace bench
