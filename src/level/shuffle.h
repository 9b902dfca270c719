#pragma once

#include <utility>
#include <vector>

#include "engine/runtime.h"

namespace level {

// Shuffles the list in place and returns it. The game's random generator is first reseeded from the wall
// clock in whole seconds, so two lists of one length shuffled within the same second get the same
// permutation, and every later draw of the game follows from that seed.
template <class T>
std::vector<T>& randomizeTable(engine::Runtime& rt, std::vector<T>& list) {
    rt.random().seed(static_cast<std::uint32_t>(rt.wallClockSeconds()));
    for (int i = static_cast<int>(list.size()); i >= 2; --i) {
        int j = rt.random().range(1, i);
        std::swap(list[static_cast<std::size_t>(i - 1)], list[static_cast<std::size_t>(j - 1)]);
    }
    return list;
}

}  // namespace level
