/*
 * Turns SDL key codes and controller buttons into the name and native code that the game receives.
 * A keyboard key takes its name from SDL and its code from a helper, while a controller button
 * takes both from one table. Neither function keeps changing state, so they can be called in any
 * order. A native code of 0 means that there is none for this input.
 */
#include "engine/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <SDL.h>

namespace engine {

namespace {

int windowsVirtualKey(SDL_Keycode key) {
    // SDL gives letter keys consecutive codes, so the offset carries over to the capitals: SDLK_c
    // is 2 past SDLK_a and gives 'A' + 2 = 67.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    switch (key) {
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_RETURN: return 13;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        default: return 0;
    }
}

}  // namespace

NamedKey keyboardKey(std::int32_t sdlKeycode) {
    auto key = static_cast<SDL_Keycode>(sdlKeycode);
    std::string name = SDL_GetKeyName(key);
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which the bytes of a non-ASCII key name can be where char is signed.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return {name, windowsVirtualKey(key)};
}

NamedKey controllerButton(int sdlControllerButton) {
    auto button = static_cast<SDL_GameControllerButton>(sdlControllerButton);
    static const std::array<std::pair<SDL_GameControllerButton, NamedKey>, 15> buttons{{
        {SDL_CONTROLLER_BUTTON_A, {"buttonA", 96}},
        {SDL_CONTROLLER_BUTTON_B, {"buttonB", 97}},
        {SDL_CONTROLLER_BUTTON_X, {"buttonX", 99}},
        {SDL_CONTROLLER_BUTTON_Y, {"buttonY", 100}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {"up", 19}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {"down", 20}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {"left", 21}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {"right", 22}},
        {SDL_CONTROLLER_BUTTON_BACK, {"buttonSelect", 109}},
        {SDL_CONTROLLER_BUTTON_START, {"buttonStart", 108}},
        {SDL_CONTROLLER_BUTTON_GUIDE, {"buttonMode", 110}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {"leftShoulderButton1", 102}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {"rightShoulderButton1", 103}},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, {"leftJoyStickButton", 106}},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, {"rightJoyStickButton", 107}},
    }};
    for (const auto& [sdlButton, named] : buttons) {
        if (sdlButton == button) return named;
    }
    // An unlisted button gives an empty name and code 0.
    return {};
}

}  // namespace engine
