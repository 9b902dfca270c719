#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct DeviceInfo {
    std::string platformName = "Linux";
    std::string model = "desktop";
    bool isSimulator = false;
    std::string countryCode = "US";
};

// The locale's country code ("US", "GB", ...), or "US" when the system names none.
std::string systemCountryCode();

struct AlertRequest {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // up to three
    std::function<void(int)> onChoice;  // 1-based index of the chosen button
};

}  // namespace engine
