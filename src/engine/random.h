#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The random source of one game. Draws are the same on every platform for the same seed.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : generator_(seed) {}
    void seed(std::uint32_t seed) { generator_.seed(seed); }

    // A whole number in [low, high]; low when the range is empty.
    int range(int low, int high);
    // A real number in [0, 1).
    double unit();
    std::uint64_t draws() const { return draws_; }

private:
    std::mt19937 generator_;
    std::uint64_t draws_ = 0;
};

}  // namespace engine
