/*
 * Turns linear progress into eased progress by closed formulas, and looks curves up by their
 * exact, case-sensitive name.
 */
#include "engine/easing.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

double ease(Easing easing, double p) {
    // The ends are pinned because the exponential curves miss them: inExpo would start at 2^-10,
    // about 0.001, and outExpo would end about 0.001 short of 1.
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    switch (easing) {
        case Easing::linear: return p;
        case Easing::inQuad: return p * p;
        case Easing::outQuad: return -p * (p - 2);
        // The halves meet at 0.5; 0.25 gives 0.125 and 0.75 gives 0.875.
        case Easing::inOutQuad: return p < 0.5 ? 2 * p * p : -2 * p * p + 4 * p - 1;
        case Easing::inExpo: return std::exp2(10 * (p - 1));
        case Easing::outExpo: return 1 - std::exp2(-10 * p);
        case Easing::inOutExpo:
            return p < 0.5 ? 0.5 * std::exp2(10 * (2 * p - 1)) : 0.5 * (2 - std::exp2(-10 * (2 * p - 1)));
    }
    return p;
}

std::optional<Easing> easingByName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Easing>, 7> names{{
        {"linear", Easing::linear},   {"inQuad", Easing::inQuad},   {"outQuad", Easing::outQuad},
        {"inOutQuad", Easing::inOutQuad}, {"inExpo", Easing::inExpo}, {"outExpo", Easing::outExpo},
        {"inOutExpo", Easing::inOutExpo},
    }};
    for (const auto& [key, value] : names) {
        if (key == name) return value;
    }
    return std::nullopt;
}

}  // namespace engine
