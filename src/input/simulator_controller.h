#pragma once

#include <string>

namespace input {

// The controller key name a desktop key stands for in the simulator, or the key's own name.
std::string simulatorKeyName(const std::string& keyName);

}  // namespace input
