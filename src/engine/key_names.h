#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct NamedKey {
    std::string name;
    int nativeCode = 0;
};

// A desktop key as the game sees it: a lower-case key name ("up", "a", "1", "[", "return") and, as its
// native code, the Windows virtual-key code where one exists, so keyboard maps written for that platform
// work on every desktop.
NamedKey keyboardKey(std::int32_t sdlKeycode);
// A game controller button: the controller key names, with Android key codes as native codes.
NamedKey controllerButton(int sdlControllerButton);

}  // namespace engine
