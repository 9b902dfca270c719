#include "engine/platform.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <malloc.h>
#include <unistd.h>
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/motion_preference.h"
#include "engine/shared_libraries.h"

namespace engine {

namespace {

// Pictures and decoded sounds come and go in blocks of a quarter of a megabyte to several megabytes as
// their caches let them go and read them again. Carved from the heap, they leave it fragmented, its pages
// resident long after they are freed; in mappings of their own, each goes back to the system when freed.
// (Setting the threshold also stops glibc raising it by itself, which would send them to the heap again.)
constexpr int ownMappingFromBytes = 256 * 1024;

}  // namespace

PlatformSession::PlatformSession() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, ownMappingFromBytes);
#endif
}

PlatformSession::~PlatformSession() {
    // Closing a library the run never opened would open it first.
    if (sharedLibraryOpen(SharedLibrary::image)) IMG_Quit();
    if (sharedLibraryOpen(SharedLibrary::sdl)) SDL_Quit();
}

std::filesystem::path executableDir() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path();
}

std::filesystem::path userDataDir(const std::string& organisation, const std::string& program) {
    char* path = SDL_GetPrefPath(organisation.c_str(), program.c_str());
    if (!path) return {};
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

std::int64_t monotonicMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_RAW, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

std::uint32_t entropySeed() {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(monotonicMicroseconds()) ^
                                      static_cast<std::uint64_t>(std::time(nullptr)));
}

#ifdef __EMSCRIPTEN__

// The browser passes the system's own setting on as a media query.
bool desktopPrefersCalmMotion() {
    return emscripten_run_script_int("window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0") != 0;
}

#else

namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The user's settings folder of the freedesktop base directories.
std::filesystem::path configDir() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') return config;
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) / ".config" : std::filesystem::path();
}

// KDE's and GTK's own files, for the desktops that keep motion down there rather than in GNOME's settings.
bool settingsFilesAskCalmMotion() {
    const auto config = configDir();
    if (config.empty()) return false;
    if (kdeAsksCalmMotion(fileText(config / "kdeglobals"))) return true;
    for (const char* gtk : {"gtk-4.0", "gtk-3.0"}) {
        if (gtkAsksCalmMotion(fileText(config / gtk / "settings.ini"))) return true;
    }
    return false;
}

bool gnomeAsksCalmMotion() {
    // Without gsettings on the path there is no GNOME setting to read, and no shell error to hide.
    const char* path = std::getenv("PATH");
    bool found = false;
    for (std::string rest = path ? path : ""; !found && !rest.empty();) {
        auto colon = rest.find(':');
        std::string folder = rest.substr(0, colon);
        found = !folder.empty() && access((folder + "/gsettings").c_str(), X_OK) == 0;
        rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
    }
    if (!found) return false;
    FILE* answer = popen("gsettings get org.gnome.desktop.interface enable-animations 2>/dev/null", "r");
    if (!answer) return false;
    char line[32] = {};
    bool off = std::fgets(line, sizeof line, answer) && std::string(line).starts_with("false");
    pclose(answer);
    return off;
}

}  // namespace

bool desktopPrefersCalmMotion() { return settingsFilesAskCalmMotion() || gnomeAsksCalmMotion(); }

#endif

}  // namespace engine
