#pragma once

namespace engine {

// Times closer than this are one moment: the game's clock is a sum of frame lengths, which floating point
// does not add exactly, and a timer or tween due "now" must not wait a frame for the rounding.
inline constexpr double timeEpsilon = 1e-6;

}  // namespace engine
