/*
 * Plays the user's part: input goes into the runtime's event queue, and stepping the runtime moves
 * the game on. The plain touch and key calls only queue, so their caller must step; tap, pressKey
 * and typeText step by themselves.
 */
#include "engine/headless.h"

#include <cmath>

#include "engine/scene_query.h"

namespace engine {

void HeadlessDriver::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) runtime_.step();
}

void HeadlessDriver::stepMs(double ms) {
    double target = runtime_.now() + ms;
    while (runtime_.now() + 1e-6 < target) runtime_.step();
}

void HeadlessDriver::touch(TouchPhase phase, double x, double y, int id) { runtime_.events().queueTouch(phase, x, y, id); }

void HeadlessDriver::tap(double x, double y) {
    touch(TouchPhase::began, x, y);
    // This frame keeps press and release from being queued for the same step.
    stepFrames(1);
    touch(TouchPhase::ended, x, y);
    stepFrames(1);
}

std::optional<Point> HeadlessDriver::centreOf(const std::string& name) const {
    auto shown = shownObjectsNamed(runtime_.stage(), name);
    if (shown.empty()) return std::nullopt;
    return shown.back()->contentBounds().center();
}

bool HeadlessDriver::tapNamed(const std::string& name) {
    auto centre = centreOf(name);
    if (!centre) return false;
    tap(centre->x, centre->y);
    return true;
}

void HeadlessDriver::key(const std::string& keyName, int nativeKeyCode, KeyPhase phase) {
    runtime_.events().queueKey(KeyEvent{keyName, nativeKeyCode, phase});
}

void HeadlessDriver::pressKey(const std::string& keyName, int nativeKeyCode) {
    key(keyName, nativeKeyCode, KeyPhase::down);
    stepFrames(1);
    key(keyName, nativeKeyCode, KeyPhase::up);
    stepFrames(1);
}

void HeadlessDriver::typeText(const std::string& text, TextPhase phase) {
    runtime_.events().queueText({phase, text});
    stepFrames(1);
}

}  // namespace engine
