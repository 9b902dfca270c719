#pragma once

#include <string>

#include <SDL.h>

namespace engine {

struct NamedKey {
    std::string name;
    int nativeCode = 0;
};

// A desktop key as the game sees it: a lower-case key name ("up", "a", "1", "[", "return") and, as its
// native code, the Windows virtual-key code where one exists, so keyboard maps written for that platform
// work on every desktop.
NamedKey keyboardKey(SDL_Keycode key);
// A game controller button: the controller key names, with Android key codes as native codes.
NamedKey controllerButton(SDL_GameControllerButton button);

}  // namespace engine
