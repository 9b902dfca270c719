// Start-up benchmark: from the exec of the game to its first frame shown, and the longest frame in the
// first 6 s, in a window and headless, with the machine's own sound (none, on a machine without a sound
// card) and with SDL's dummy sound device. Each run is a first start on a new data folder (which writes
// the progress file and waits for the disk); the last row starts again on a folder a start already made.
// In a window it also reads the screen's own pixels (Xvfb's screen file) for the moment the window is
// first painted with the title, and does the same for the bare program of bench/bare painting one colour
// in a GL window of the same size, measured in the same run.
// The window needs a display: scripts/bench.sh start runs this
// under Xvfb. Headless "shown" means run: the game draws nothing there.
//
//   build/release/bench/start [runs]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform.h"

#include "support/launch.h"
#include "support/samples.h"
#include "support/screen_file.h"
#include "support/x11_display.h"

namespace {

constexpr double watchedUs = 6e6;
constexpr int windowWidth = 1280, windowHeight = 720;
constexpr double paintedTarget = 1.4;  // the title painted, at most this many times the bare window's time
const char* const windowSize = "1280x720";

// Watches the screen while a program runs: when the window is first painted, in µs after its exec.
struct PaintWatch {
    const bench::ScreenFile* screen = nullptr;
    std::int64_t launchedUs = 0;
    std::optional<std::int64_t> paintedUs;

    bench::Watch watch() {
        return {.tick = [this](int) {
                    if (!paintedUs && screen && screen->paintedCentred(windowWidth, windowHeight))
                        paintedUs = engine::monotonicMicroseconds();
                },
                .tickMs = 1};
    }
};

struct Setup {
    const char* name;
    bool windowed;
    bool dummySound;
    bool laterStart = false;  // the data folder kept from a start before
};

// The game's own line about the sound device, if it wrote one.
std::string soundNote(const std::string& err) {
    auto at = err.find("sound device");
    if (at == std::string::npos) return "";
    auto start = err.rfind('\n', at);
    auto end = err.find('\n', at);
    return err.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

// Exec to the bare window painted, over runs, and that median.
std::optional<double> measureBare(const bench::ScreenFile& screen, int runs) {
    bench::Samples painted;
    for (int run = 0; run < runs; ++run) {
        PaintWatch paint{&screen};
        auto result = bench::launch(bench::bareBinary(), {"colour", windowSize, "1500"}, bench::x11Environment(), paint.watch());
        if (result.exitCode != 0 || !paint.paintedUs) {
            std::printf("  %-28s run %d failed (exit %d): %s\n", "bare GL window, one colour", run + 1, result.exitCode, result.err.c_str());
            return std::nullopt;
        }
        painted.add(static_cast<double>(*paint.paintedUs - result.execAtUs));
    }
    std::printf("  %-28s exec to the window painted (its pixels): %s\n", "bare GL window, one colour",
                painted.summary("ms", 0.001).c_str());
    return painted.median();
}

void measure(const Setup& setup, int runs, const bench::ScreenFile* screen, std::optional<double> bareUs) {
    auto folder = bench::scratchFolder("hayloft-bench-start");
    bench::Samples first, longest, painted;
    std::string note;
    std::filesystem::remove_all(folder);
    // A later start needs a start before it: one run more, not counted.
    for (int run = setup.laterStart ? -1 : 0; run < runs; ++run) {
        if (!setup.laterStart) std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::string log = (folder / "frames.txt").string();
        std::filesystem::remove(log);
        std::vector<std::string> args{"--data-dir", (folder / "data").string(), "--frame-log", log, "--seed", "1"};
        if (setup.windowed) {
            args.insert(args.end(), {"--window", windowSize, "--run-ms", "6500"});
        } else {
            args.insert(args.end(), {"--headless", "--run-ms", "100"});
        }
        auto env = setup.windowed ? bench::x11Environment() : std::map<std::string, std::optional<std::string>>{};
        env["SDL_AUDIODRIVER"] = std::nullopt;
        if (setup.dummySound) env["SDL_AUDIODRIVER"] = "dummy";
        PaintWatch paint{setup.windowed ? screen : nullptr};
        auto result = bench::launch(bench::gameBinary(), args, env, paint.watch());
        auto frames = bench::readFrameLog(log);
        if (result.exitCode != 0 || frames.empty()) {
            std::printf("  %-28s run %d failed (exit %d): %s\n", setup.name, run + 1, result.exitCode, result.err.c_str());
            return;
        }
        note = soundNote(result.err);
        if (run < 0) continue;
        first.add(static_cast<double>(frames.front() - result.execAtUs));
        if (paint.paintedUs) painted.add(static_cast<double>(*paint.paintedUs - result.execAtUs));
        double worst = 0;
        for (std::size_t i = 1; i < frames.size() && frames[i] - result.execAtUs <= watchedUs; ++i) {
            worst = std::max(worst, static_cast<double>(frames[i] - frames[i - 1]));
        }
        longest.add(worst);
    }
    std::printf("  %-28s exec to first frame: %s\n", setup.name, first.summary("ms", 0.001).c_str());
    if (setup.windowed) {
        std::printf("  %-28s longest frame in the first 6 s: %s\n", "", longest.summary("ms", 0.001).c_str());
        if (!painted.empty()) {
            std::printf("  %-28s exec to the title painted (its pixels): %s", "", painted.summary("ms", 0.001).c_str());
            if (bareUs) std::printf("; ÷ bare %.2f (target <= %.1f)", painted.median() / *bareUs, paintedTarget);
            std::printf("\n");
        }
    }
    if (!note.empty()) std::printf("  %-28s (the game said: %s)\n", "", note.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("start: %d runs each of %s\n", runs, bench::gameBinary().c_str());
    bool display = bench::haveX11("start");
    auto screen = bench::ScreenFile::fromEnvironment();
    std::optional<double> bareUs;
    if (display && screen) bareUs = measureBare(*screen, runs);
    if (display && !screen) std::printf("  no screen file (HAYLOFT_BENCH_SCREEN): the painted title is not measured\n");
    for (const Setup& setup : {Setup{"window, machine's sound", true, false}, Setup{"window, dummy sound device", true, true},
                               Setup{"headless, machine's sound", false, false},
                               Setup{"headless, dummy sound device", false, true},
                               Setup{"headless, later start, dummy", false, true, true}}) {
        if (setup.windowed && !display) {
            std::printf("  %-28s skipped: no X11 display\n", setup.name);
            continue;
        }
        measure(setup, runs, screen.get(), bareUs);
    }
    return 0;
}
