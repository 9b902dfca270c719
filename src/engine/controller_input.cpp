/*
 * Turns SDL keyboard and controller events into the game's key events. handle queues keys and
 * buttons directly and passes left-stick motion through a StickKeys object for each controller;
 * repeat, called once a frame, adds the repeats of sticks held over. Controllers and sticks are
 * both stored by SDL's instance id, which stays the same while a controller is connected.
 */
#include "engine/controller_input.h"

#include <SDL.h>

#include "engine/key_names.h"

namespace engine {

namespace {

// SDL reports axes from -32768 to 32767, so full travel maps to 1 one way and just past -1 the
// other.
constexpr double axisFullTravel = 32767.0;

}  // namespace

ControllerInput::~ControllerInput() {
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
}

void ControllerInput::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // SDL counts opens of the same controller, so closing here gives back only the extra one
        // and the stored handle stays usable.
        if (controllers_.count(id)) {
            SDL_GameControllerClose(controller);
            return;
        }
        controllers_[id] = controller;
        runtime_.print(std::string("game controller connected: ") + SDL_GameControllerName(controller));
    }
}

void ControllerInput::close(int instanceId) {
    if (auto found = controllers_.find(instanceId); found != controllers_.end()) {
        SDL_GameControllerClose(found->second);
        controllers_.erase(found);
    }
    // Without its stick state, an unplugged controller queues no more repeats.
    sticks_.erase(instanceId);
}

bool ControllerInput::handle(const SDL_Event& event) {
    Events& events = runtime_.events();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's own key repeats are swallowed: they count as handled but queue nothing.
            if (event.key.repeat) return true;
            NamedKey named = keyboardKey(event.key.keysym.sym);
            events.queueKey({named.name, named.nativeCode, event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up});
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: close(event.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            NamedKey named = controllerButton(event.cbutton.button);
            // A button without a name is dropped, yet still counts as handled.
            if (!named.name.empty()) {
                events.queueKey({named.name, named.nativeCode,
                                 event.type == SDL_CONTROLLERBUTTONDOWN ? KeyPhase::down : KeyPhase::up});
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto axis = event.caxis.axis;
            if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
            auto which = axis == SDL_CONTROLLER_AXIS_LEFTX ? StickKeys::Axis::x : StickKeys::Axis::y;
            // The first motion creates the controller's stick state. One motion can yield several
            // key events, queued in the order move returns them.
            for (KeyEvent& key : sticks_[event.caxis.which].move(which, event.caxis.value / axisFullTravel, runtime_.now())) {
                events.queueKey(std::move(key));
            }
            return true;
        }
        default: return false;
    }
}

void ControllerInput::repeat() {
    for (auto& [id, stick] : sticks_) {
        for (KeyEvent& key : stick.repeat(runtime_.now())) runtime_.events().queueKey(std::move(key));
    }
}

}  // namespace engine
