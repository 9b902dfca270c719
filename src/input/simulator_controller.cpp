/*
 * Translates desktop key names into controller key names through one fixed table; the same table
 * supplies the list of both kinds of name, so a new pair shows up in both functions.
 */
#include "input/simulator_controller.h"

#include <array>
#include <utility>

namespace input {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> keyboardToController{{
    {"1", "up"},
    {"2", "down"},
    {"3", "left"},
    {"4", "right"},
    {"a", "buttonA"},
    {"b", "buttonB"},
    {"x", "buttonX"},
    {"y", "buttonY"},
    {"0", "buttonMode"},
    {"6", "leftShoulderButton1"},
    {"7", "leftShoulderButton2"},
    {"8", "rightShoulderButton1"},
    {"9", "rightShoulderButton2"},
    {"l", "leftJoyStickButton"},
    {"r", "rightJoyStickButton"},
    {"[", "buttonSelect"},
    {"]", "buttonStart"},
}};

}  // namespace

// The match is exact and case-sensitive: "a" gives "buttonA", while "A" or "buttonA" comes back
// unchanged.
std::string simulatorKeyName(const std::string& keyName) {
    for (const auto& [key, controllerName] : keyboardToController) {
        if (key == keyName) return std::string(controllerName);
    }
    return keyName;
}

// Names alternate in table order, key then controller name: "1", "up", "2", "down", 34 in all.
std::vector<std::string> simulatorKeyNames() {
    std::vector<std::string> names;
    for (const auto& [key, controllerName] : keyboardToController) {
        names.emplace_back(key);
        names.emplace_back(controllerName);
    }
    return names;
}

}  // namespace input
