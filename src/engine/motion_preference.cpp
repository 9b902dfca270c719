/*
 * Scans settings text line by line for a key within a group, then reads two desktops' animation
 * switches through that one scan. A missing setting, or a value not recognised, counts as no
 * request for calm motion.
 */
#include "engine/motion_preference.h"

#include "engine/number_text.h"

namespace engine {

namespace {

std::string_view trimmed(std::string_view text) {
    // Counting \r as space lets files with Windows line ends read the same.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::optional<std::string> settingsValue(std::string_view text, std::string_view group, std::string_view key) {
    bool inGroup = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // The line is cut off before any continue below, so each pass shortens the text and the
        // loop ends.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            inGroup = line == "[" + std::string(group) + "]";
            continue;
        }
        // Only the first equals sign splits: "a=b=c" gives key a and value "b=c".
        const auto equals = line.find('=');
        if (inGroup && equals != std::string_view::npos && trimmed(line.substr(0, equals)) == key)
            return std::string(trimmed(line.substr(equals + 1)));
    }
    return std::nullopt;
}

bool kdeAsksCalmMotion(std::string_view kdeglobals) {
    auto factor = settingsValue(kdeglobals, "KDE", "AnimationDurationFactor");
    auto number = factor ? numberFromText(*factor) : std::nullopt;
    // Compared as a number, so "0" and "0.0" both match.
    return number && *number == 0;
}

bool gtkAsksCalmMotion(std::string_view settingsIni) {
    auto enabled = settingsValue(settingsIni, "Settings", "gtk-enable-animations");
    return enabled && (*enabled == "false" || *enabled == "0");
}

}  // namespace engine
