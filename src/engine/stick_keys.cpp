/*
 * Keeps a held direction and a next repeat time for each axis; move changes them as the stick
 * travels, and repeat, called as time passes, turns a held direction into further key events.
 */
#include "engine/stick_keys.h"

#include <cmath>

namespace engine {

namespace {

// The d-pad's key names and their Android key codes, as a controller's d-pad buttons carry them.
struct DirectionKey {
    const char* name;
    int code;
};
constexpr DirectionKey left{"left", 21}, right{"right", 22}, up{"up", 19}, down{"down", 20};

}  // namespace

KeyEvent StickKeys::keyOf(Axis axis, int direction, KeyPhase phase, double now) {
    const DirectionKey& key = axis == Axis::x ? (direction < 0 ? left : right) : (direction < 0 ? up : down);
    return KeyEvent{key.name, key.code, phase, now};
}

std::vector<KeyEvent> StickKeys::move(Axis axis, double value, double now) {
    Held& held = held_[axis == Axis::x ? 0 : 1];
    int direction = held.direction;
    if (std::abs(value) >= pressAt) {
        direction = value < 0 ? -1 : 1;
    } else if (std::abs(value) < releaseAt) {
        // Between the two thresholds neither branch applies and the direction stays: 0.6 presses,
        // 0.4 still holds, 0.2 releases.
        direction = 0;
    }
    std::vector<KeyEvent> events;
    if (direction == held.direction) return events;
    // A swing straight from left to right releases the old key before pressing the new one, so the
    // two are not down together.
    if (held.direction != 0) events.push_back(keyOf(axis, held.direction, KeyPhase::up, now));
    if (direction != 0) events.push_back(keyOf(axis, direction, KeyPhase::down, now));
    held.direction = direction;
    held.nextRepeat = now + firstRepeatMs;
    return events;
}

std::vector<KeyEvent> StickKeys::repeat(double now) {
    std::vector<KeyEvent> events;
    for (Axis axis : {Axis::x, Axis::y}) {
        Held& held = held_[axis == Axis::x ? 0 : 1];
        if (held.direction == 0 || now < held.nextRepeat) continue;
        events.push_back(keyOf(axis, held.direction, KeyPhase::up, now));
        events.push_back(keyOf(axis, held.direction, KeyPhase::down, now));
        // Counted from now and not from the missed time, so a late call makes one repeat, not a
        // burst.
        held.nextRepeat = now + repeatMs;
    }
    return events;
}

}  // namespace engine
