#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The classic Penner curves, named as the game names them.
enum class Easing : std::uint8_t { linear, inQuad, outQuad, inOutQuad, inExpo, outExpo, inOutExpo };

// Eased progress for linear progress p in [0, 1]; 0 maps to 0 and 1 to 1 for every curve.
double ease(Easing easing, double p);

std::optional<Easing> easingByName(std::string_view name);

}  // namespace engine
