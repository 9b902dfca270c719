#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Log;

// The random source of one game. Draws are the same on every platform for the same seed.
class Random {
public:
    // With a log, a draw from an empty range is reported there (once for each such range).
    explicit Random(std::uint32_t seed = 1, Log* log = nullptr) : generator_(seed), log_(log) {}
    void seed(std::uint32_t seed) { generator_.seed(seed); }

    // A whole number in [low, high]; low when the range is empty, which is a fault of the caller.
    int range(int low, int high);
    // A real number in [0, 1).
    double unit();
    std::uint64_t draws() const { return draws_; }

private:
    void reportEmpty(int low, int high);

    std::mt19937 generator_;
    Log* log_;
    std::uint64_t draws_ = 0;
};

}  // namespace engine
