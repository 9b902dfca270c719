#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DeviceInfo {
    std::string platformName = "Linux";
    std::string model = "desktop";
    bool isSimulator = false;
    // None: the system locale's, asked only when a link needs it (asking opens the platform library).
    std::optional<std::string> countryCode = "US";
    // Whether the desktop asks for little motion; asked only when a setting needs a default (it may start
    // a program). None: no desktop to ask.
    std::function<bool()> prefersCalmMotion;
};

// The locale's country code ("US", "GB", ...), or "US" when the system names none.
std::string systemCountryCode();
// The device's country code: its own, or else the system's.
std::string countryCodeOf(const DeviceInfo& device);

struct AlertRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // up to three
    std::function<void(int)> onChoice;  // 1-based index of the chosen button
    std::string font;                   // of its words, where the game draws it
};

}  // namespace engine
