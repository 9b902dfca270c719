#include "engine/platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <ctime>

namespace engine {

std::unique_ptr<PlatformSession> PlatformSession::start(std::string& error) {
    if (SDL_Init(0) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    return std::unique_ptr<PlatformSession>(new PlatformSession());
}

PlatformSession::~PlatformSession() {
    IMG_Quit();
    SDL_Quit();
}

std::filesystem::path executableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

std::filesystem::path userDataDir(const std::string& organisation, const std::string& program) {
    char* path = SDL_GetPrefPath(organisation.c_str(), program.c_str());
    if (!path) return {};
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

std::int64_t monotonicMicroseconds() {
    auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<std::int64_t>(static_cast<double>(SDL_GetPerformanceCounter()) * 1e6 / frequency);
}

std::uint32_t entropySeed() {
    return static_cast<std::uint32_t>(SDL_GetTicks64() ^ static_cast<Uint64>(std::time(nullptr)));
}

}  // namespace engine
