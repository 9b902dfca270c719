#include "app/session.h"

#include <cstdlib>
#include <exception>

#include "content/records.h"
#include "app/startup.h"
#include "engine/platform.h"

namespace app {

namespace {
constexpr const char* fontFile = "fonts/BigSky.ttf";
constexpr const char* fallbackFontFile = "fonts/DejaVuSans-Bold.ttf";
}

engine::DeviceInfo deviceInfoFor(const DeviceProfile& profile) {
    engine::DeviceInfo info;
    info.platformName = profile.platform;
    info.model = profile.model;
    info.isSimulator = profile.simulator;
    info.countryCode = std::nullopt;
    return info;
}

std::filesystem::path defaultResourceDir() {
    // Beside the executable (a copied folder), where an install puts it, then the source tree a build
    // came from; never the current folder.
    if (std::filesystem::path base = engine::executableDir(); !base.empty()) {
        for (const auto& candidate : {base / "resources", base / ".." / "share" / "hayloft"}) {
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate / "settings.json", error)) return candidate.lexically_normal();
        }
    }
    return HAYLOFT_RESOURCE_DIR;
}

std::filesystem::path defaultDocumentsDir() {
    // The XDG rules ignore a relative XDG_DATA_HOME (SDL would make its folder below the current one),
    // and an empty one would put it at the filesystem root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && !std::filesystem::path(xdg).is_absolute()) {
        unsetenv("XDG_DATA_HOME");
    }
    return engine::userDataDir("Hayloft", "Hayloft Math");
}

bool launch(core::Game& game, const DeviceProfile& profile, std::vector<std::string>& problems) {
    // Content faults come back as problem lines; anything thrown on the way (out of memory) ends the run here.
    try {
        game.content = content::loadRecords(game.rt.files(), problems);
    } catch (const std::exception& error) {
        problems.push_back(std::string("loading stopped: ") + error.what());
    }
    if (!game.content) return false;
    game.version.appStore = profile.store;
    game.settings = game.content->settings;
    // The one font answers to its family name and to its Android file name.
    game.rt.registerFont("Big Sky", fontFile);
    game.rt.registerFont("BigSky_1", fontFile);
    // Children's names may be written in any script; the game's font has Latin and Cyrillic letters only.
    game.rt.registerFallbackFont(fallbackFontFile);
    startGame(game);
    return true;
}

}  // namespace app
