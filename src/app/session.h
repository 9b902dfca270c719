#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"

namespace app {

// What the desktop build pretends to be: a store setting and a device.
struct DeviceProfile {
    core::Store store = core::Store::desktop;
    std::string model = "desktop";
    std::string platform = "Linux";
    bool simulator = false;
};

engine::DeviceInfo deviceInfoFor(const DeviceProfile& profile);
// The shipped resource folder: "resources" beside the executable when present, else the source tree's.
std::filesystem::path defaultResourceDir();
// The per-user documents folder; empty when the system gives none.
std::filesystem::path defaultDocumentsDir();

// Loads what the entry module loads (build record, settings record, content records, fonts) and runs the
// start sequence. False, with the reasons in problems, when the content records cannot be read.
bool launch(core::Game& game, const DeviceProfile& profile, std::vector<std::string>& problems);

}  // namespace app
