#pragma once

#include <optional>
#include <string>

namespace input {

// The key maps of the Fire TV relay: a desktop simulator's keyboard on Windows or macOS, else the
// remote's and controller's Android key codes.
enum class RelayMap { windows, macOS, fireTv };

// The first map whose condition holds; none when the relay has nothing to map.
std::optional<RelayMap> relayMapFor(const std::string& platformName, bool isFireTV);
// The key name of a native key code in a map; none for a code the map does not name (a volume key).
std::optional<std::string> relayKeyName(RelayMap map, int nativeKeyCode);

}  // namespace input
