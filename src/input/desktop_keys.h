#pragma once

#include <string>
#include <vector>

#include "core/game.h"

namespace input {

// What a desktop key or controller button stands for on each kind of build.
struct DesktopKey {
    std::string controllerName;  // the raw key name on the "Ouya" build
    int remoteKeyCode = 0;       // the Android key code the Fire TV relay maps
};

// The meaning of a desktop key name (after the simulator map), or none for a key the remote and
// controller builds do not use.
const DesktopKey* desktopKey(const std::string& keyName);

// Every key name a keyboard or controller gives that some build acts on, sorted: the names a script may
// press.
const std::vector<std::string>& knownKeyNames();

// Makes the keyboard and any game controller produce the key names of the running build: controller key
// names on "Ouya", remote key codes for the relay on Fire TV, the simulator map first when it is on; on a
// touch build Escape and Backspace do what the on-screen back button does.
void loadDesktopKeys(core::Game& game);

}  // namespace input
