#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Timings of one measured thing, summarised as median, 99th percentile and maximum.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    bool empty() const { return values_.empty(); }
    std::size_t count() const { return values_.size(); }
    double median() const { return quantile(0.5); }
    double p99() const { return quantile(0.99); }
    double max() const;
    // "median 41.2, p99 80.1, max 130.0 us"
    std::string summary(const char* unit, double scale = 1.0) const;

private:
    double quantile(double q) const;
    std::vector<double> values_;
};

}  // namespace bench
