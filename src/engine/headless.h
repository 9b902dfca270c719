#pragma once

#include <optional>
#include <string>

#include "engine/runtime.h"

namespace engine {

// Drives a runtime with no window: time moves only when stepped; touches and keys are injected.
class HeadlessDriver {
public:
    explicit HeadlessDriver(Runtime& runtime) : runtime_(runtime) {}

    void stepFrames(int frames);
    // Steps until at least ms more of game time has passed.
    void stepMs(double ms);

    void touch(TouchPhase phase, double x, double y, int id = 0);
    // Press, one frame, release, one frame.
    void tap(double x, double y);
    // Taps the centre of the topmost shown object with this name; false when there is none.
    bool tapNamed(const std::string& name);
    std::optional<Point> centreOf(const std::string& name) const;
    void key(const std::string& keyName, int nativeKeyCode, KeyPhase phase);
    // Key down, one frame, key up, one frame.
    void pressKey(const std::string& keyName, int nativeKeyCode = 0);
    // Text typed on a keyboard (or an input method), delivered in the next frame; one frame.
    void typeText(const std::string& text, TextPhase phase = TextPhase::typed);

private:
    Runtime& runtime_;
};

}  // namespace engine
