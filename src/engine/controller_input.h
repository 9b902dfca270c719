#pragma once

#include <map>

#include "engine/runtime.h"
#include "engine/stick_keys.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// The desktop's key sources as the game's raw key events: the keyboard, and every game controller SDL
// knows, opened when plugged in and closed when pulled out (the d-pad and the left stick both move).
class ControllerInput {
public:
    explicit ControllerInput(Runtime& runtime) : runtime_(runtime) {}
    ~ControllerInput();
    ControllerInput(const ControllerInput&) = delete;
    ControllerInput& operator=(const ControllerInput&) = delete;

    // Queues what a keyboard or controller event means; false for any other event.
    bool handle(const SDL_Event& event);
    // Queues the stick repeats due now; call once a frame.
    void repeat();

private:
    void open(int deviceIndex);
    void close(int instanceId);

    Runtime& runtime_;
    std::map<int, _SDL_GameController*> controllers_;
    std::map<int, StickKeys> sticks_;
};

}  // namespace engine
