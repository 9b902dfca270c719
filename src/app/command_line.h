#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/store.h"

namespace app {

struct AppOptions {
    core::Store store = core::Store::desktop;
    std::string model = "desktop";
    std::optional<std::string> platform;
    bool simulator = false;
    std::optional<std::string> dataDir;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool windowSizeGiven = false;  // else the window fits the display (the size above is the headless one)
    bool fullscreen = false;
    bool headless = false;
    std::optional<double> runMs;
    std::optional<std::string> screenshot;
    std::optional<std::string> inputScript;
    std::optional<std::string> trace;
    std::optional<std::string> frameLog;
    std::optional<std::uint32_t> seed;
    bool verbose = false;
    bool checkContent = false;
    std::optional<int> level;  // start straight into this level
    bool autoplay = false;     // the bot plays
    bool fast = false;         // in a window, the bot's course is played flat out and the run ends with it
    std::optional<double> mistakes;  // the bot's chance of a wrong pick
    bool botByKeys = false;          // the bot plays by keys alone, also on a touch build
    std::optional<std::string> child;  // play as this child, made when new
    bool listChildren = false;
    bool report = false;
    std::optional<std::string> reportChild;  // --report NAME; all children without it
    bool help = false;
    bool version = false;
};

struct CommandLineError {
    std::string message;
};

std::variant<AppOptions, CommandLineError> parseCommandLine(const std::vector<std::string>& args);
std::string usageText();
// "hayloft " and the version this program was built as.
std::string versionText();

}  // namespace app
