// Memory benchmark: the game at its title for a while, then the bot playing the whole course in one
// window (hayloft --window --autoplay --fast), both with SDL's dummy sound device, so sounds are decoded
// as on a machine with a sound card; a bare window made by the same engine code (the same window,
// renderer and flags, drawing an empty stage) is the baseline. Prints the game's resident set at the
// title, at the close of the last level and its peak, the bare window's, and the game's own share (the
// difference). Needs a display: scripts/bench.sh memory runs it under Xvfb.
//
//   build/release/bench/memory [WxH]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/window.h"
#include "support/launch.h"
#include "support/x11_display.h"

namespace {

constexpr const char* bareWindowArg = "--bare-window";
constexpr double bareWindowMs = 3000;
constexpr double targetTotalMiB = 180, targetShareMiB = 50, targetTitleMiB = 30;
constexpr const char* titleRunMs = "8000";  // the title has come in, its pictures read, the sky moving
constexpr int levels = 14;

double mib(long kib) { return static_cast<double>(kib) / 1024; }

std::string parts(const bench::Resident& r) {
    char line[160];
    std::snprintf(line, sizeof line, "%.1f MiB (private %.1f, files %.1f, shared %.1f)", mib(r.totalKiB), mib(r.anonymousKiB),
                  mib(r.fileKiB), mib(r.sharedKiB));
    return line;
}

// The baseline, run as a child of this program: the engine's window with nothing on its stage.
int bareWindow(int width, int height) {
    engine::Log log;
    log.setSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    auto window = engine::Window::open({.width = width, .height = height}, log);
    if (!window) return 1;
    engine::RuntimeConfig config;
    config.documentsDir = std::filesystem::temp_directory_path() / "hayloft-bench-memory-bare";
    config.pixelWidth = window->pixelWidth();
    config.pixelHeight = window->pixelHeight();
    config.recordJournal = false;
    engine::Runtime runtime(std::move(config));
    window->attach(runtime);
    window->run(runtime, bareWindowMs);
    return 0;
}

bool parseSize(const char* text, int& width, int& height) { return std::sscanf(text, "%dx%d", &width, &height) == 2; }

}  // namespace

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    if (argc > 2 && std::string(argv[1]) == bareWindowArg) return parseSize(argv[2], width, height) ? bareWindow(width, height) : 2;
    if (argc > 1 && !parseSize(argv[1], width, height)) {
        std::fprintf(stderr, "usage: memory [WxH]\n");
        return 2;
    }
    if (!bench::haveX11("memory")) return 1;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    auto env = bench::x11Environment();
    env["SDL_AUDIODRIVER"] = "dummy";
    std::printf("memory: the bot's whole course in a %s window, flat out, dummy sound device\n", size.c_str());

    bench::Resident bareNow;
    auto bare = bench::launch("/proc/self/exe", {bareWindowArg, size}, env,
                              {.tick = [&bareNow](int pid) {
                                  if (auto now = bench::resident(pid); now.totalKiB > 0) bareNow = now;
                              }});
    if (bare.exitCode != 0) {
        std::printf("  the bare window failed (exit %d): %s\n", bare.exitCode, bare.err.c_str());
        return 1;
    }
    std::printf("  bare window (the same window and renderer, an empty stage): peak %.1f MiB; at its end %s\n",
                mib(bare.peakRssKiB), parts(bareNow).c_str());
    std::fflush(stdout);

    auto folder = std::filesystem::temp_directory_path() / "hayloft-bench-memory";
    std::filesystem::remove_all(folder);
    bench::Resident atTitle;
    auto title = bench::launch(bench::gameBinary(), {"--window", size, "--seed", "1", "--run-ms", titleRunMs, "--data-dir",
                                                     folder.string()},
                               env, {.tick = [&atTitle](int pid) {
                                   if (auto now = bench::resident(pid); now.totalKiB > 0) atTitle = now;
                               }});
    std::filesystem::remove_all(folder);
    if (title.exitCode != 0) {
        std::printf("  the game at its title failed (exit %d): %s\n", title.exitCode, title.err.c_str());
        return 1;
    }
    std::printf("  game at the title after %s ms: %s; over the bare window %.1f MiB (target <= %.0f)\n", titleRunMs,
                parts(atTitle).c_str(), mib(atTitle.totalKiB - bareNow.totalKiB), targetTitleMiB);
    std::fflush(stdout);
    bench::Resident atLastClose;
    int closes = 0;
    bench::Watch watch{.line = [&](int pid, const std::string& line) {
        if (line.find("autoplay: level ") == std::string::npos || line.find(" finished") == std::string::npos) return;
        if (++closes == levels) atLastClose = bench::resident(pid);
    }};
    auto game = bench::launch(bench::gameBinary(), {"--window", size, "--autoplay", "--fast", "--seed", "1", "--data-dir",
                                                    folder.string()},
                              env, watch);
    double wall = static_cast<double>(game.exitedAtUs - game.execAtUs) / 1e6;
    std::filesystem::remove_all(folder);
    if (game.exitCode != 0 || closes < levels) {
        std::printf("  the game's course did not finish (exit %d after %.0f s, %d levels): %s\n", game.exitCode, wall, closes,
                    game.err.c_str());
        return 1;
    }
    std::printf("  game: %d levels in %.0f s wall; peak RSS %.1f MiB (target < %.0f)\n", closes, wall, mib(game.peakRssKiB),
                targetTotalMiB);
    std::printf("  game at the last level's close: %s\n", parts(atLastClose).c_str());
    std::printf("  the game's own share: %.1f MiB at the last close, %.1f MiB at the peak (target < %.0f)\n",
                mib(atLastClose.totalKiB - bareNow.totalKiB), mib(game.peakRssKiB - bare.peakRssKiB), targetShareMiB);
    return 0;
}
