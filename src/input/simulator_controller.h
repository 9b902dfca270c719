#pragma once

#include <string>
#include <vector>

namespace input {

// The controller key name a desktop key stands for in the simulator, or the key's own name.
std::string simulatorKeyName(const std::string& keyName);

// The simulator's keyboard keys and the controller key names they stand for.
std::vector<std::string> simulatorKeyNames();

}  // namespace input
