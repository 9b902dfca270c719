#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/events.h"

namespace engine {

// Turns a controller's left stick into d-pad keys: a push past the dead zone presses the direction, a
// return near the centre releases it, and a push held longer repeats it (a release and a press, so that
// handlers acting on either see a step).
class StickKeys {
public:
    static constexpr double pressAt = 0.5;     // share of full travel that presses
    static constexpr double releaseAt = 0.3;   // and that releases: the gap keeps a shaky thumb from chattering
    static constexpr double firstRepeatMs = 450;
    static constexpr double repeatMs = 180;

    enum class Axis { x, y };

    // A new axis position, -1 (left or up) to 1 (right or down); the key events it makes.
    std::vector<KeyEvent> move(Axis axis, double value, double now);
    // The repeats due by now.
    std::vector<KeyEvent> repeat(double now);

private:
    struct Held {
        int direction = 0;  // -1, 0, 1
        double nextRepeat = 0;
    };
    static KeyEvent keyOf(Axis axis, int direction, KeyPhase phase, double now);

    std::array<Held, 2> held_{};
};

}  // namespace engine
