#pragma once

#include <algorithm>
#include <vector>

namespace games {

// A draw repeated until it fits gives up after this many tries and takes its last draw, so content that
// cannot be satisfied slows nothing down.
inline constexpr int drawCap = 10000;

inline bool contains(const std::vector<int>& values, int v) { return std::find(values.begin(), values.end(), v) != values.end(); }

}  // namespace games
