#include "input/relay_key_maps.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace input {

namespace {

using KeyCodeName = std::pair<int, std::string_view>;

// Windows virtual-key codes: the arrows and the letters S, B, M, R, F, P.
constexpr std::array<KeyCodeName, 10> windowsKeys{{
    {38, "up"}, {40, "down"}, {37, "left"}, {39, "right"}, {83, "select"},
    {66, "back"}, {77, "menu"}, {82, "mediaRewind"}, {70, "mediaFastForward"}, {80, "mediaPlayPause"},
}};

// macOS key codes of the same keys.
constexpr std::array<KeyCodeName, 10> macKeys{{
    {126, "up"}, {125, "down"}, {123, "left"}, {124, "right"}, {1, "select"},
    {11, "back"}, {46, "menu"}, {15, "mediaRewind"}, {3, "mediaFastForward"}, {35, "mediaPlayPause"},
}};

// Android key codes: the d-pad and its centre, controller buttons A, B, Y, X, back, menu, media keys.
constexpr std::array<KeyCodeName, 14> fireTvKeys{{
    {19, "up"}, {20, "down"}, {21, "left"}, {22, "right"}, {23, "select"}, {96, "buttonA"}, {97, "back"},
    {100, "buttonY"}, {99, "buttonX"}, {4, "back"}, {82, "menu"}, {89, "mediaRewind"}, {90, "mediaFastForward"},
    {85, "mediaPlayPause"},
}};

std::span<const KeyCodeName> keysOf(RelayMap map) {
    switch (map) {
        case RelayMap::windows: return windowsKeys;
        case RelayMap::macOS: return macKeys;
        case RelayMap::fireTv: return fireTvKeys;
    }
    return {};
}

}  // namespace

std::optional<RelayMap> relayMapFor(const std::string& platformName, bool isFireTV) {
    if (platformName == "Windows" || platformName == "Win") return RelayMap::windows;
    if (platformName == "macOS" || platformName == "Mac OS X") return RelayMap::macOS;
    if (isFireTV) return RelayMap::fireTv;
    return std::nullopt;
}

std::optional<std::string> relayKeyName(RelayMap map, int nativeKeyCode) {
    for (const auto& [code, name] : keysOf(map)) {
        if (code == nativeKeyCode) return std::string(name);
    }
    return std::nullopt;
}

}  // namespace input
