#pragma once

#include <string>

#include "core/game.h"

namespace input {

// The controller key name a desktop key stands for in the simulator, or the key's own name.
std::string simulatorKeyName(const std::string& keyName);
// Starts mapping the keyboard to controller key names for every key handler of the game.
void loadSimulatorController(core::Game& game);

}  // namespace input
