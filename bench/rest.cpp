// At-rest benchmark: the CPU the game takes while its screen waits for a child (nothing touched), over
// 10 s in a 1235x695 window, beside the bare program of bench/bare drawing one full-window picture at 60
// frames a second in the same window. Three screens: the title (the sky moving), the carousel, and the
// first game of level 1 waiting for a pick. The game gets SDL's dummy sound device, so its sounds are
// mixed as on a machine with a sound card. Rounds take the programs in turn; medians of the rounds.
// Needs a display: scripts/bench.sh rest runs it under Xvfb.
//
//   build/release/bench/rest [rounds]

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "support/cpu_time.h"
#include "support/launch.h"
#include "support/samples.h"
#include "support/x11_display.h"

namespace {

constexpr const char* windowSize = "1235x695";
constexpr double settledUs = 9e6;    // every screen has come in and waits by then
constexpr double measuredUs = 10e6;
constexpr double targetRatio = 1.5;
constexpr const char* barePicture = "Images/UI/worldBG1@2x.png";

struct Program {
    const char* name;
    std::string binary;
    std::vector<std::string> args;
};

// The cores a program keeps busy, on average, from settledUs after its exec for measuredUs; negative
// when it ended first or could not be read.
double coresAtRest(const Program& program) {
    const double launchedUs = static_cast<double>(engine::monotonicMicroseconds());
    double fromCpu = -1, fromUs = 0, cores = -1;
    bench::Watch watch{.tick = [&](int pid) {
        double nowUs = static_cast<double>(engine::monotonicMicroseconds());
        if (fromCpu < 0 && nowUs >= launchedUs + settledUs) {
            fromCpu = bench::cpuSeconds(pid);
            fromUs = nowUs;
        } else if (fromCpu >= 0 && cores < 0 && nowUs >= fromUs + measuredUs) {
            cores = (bench::cpuSeconds(pid) - fromCpu) / ((nowUs - fromUs) / 1e6);
            kill(pid, SIGTERM);
        }
    }};
    auto env = bench::x11Environment();
    env["SDL_AUDIODRIVER"] = "dummy";
    auto run = bench::launch(program.binary, program.args, env, watch);
    if (cores < 0) std::printf("  %-28s ended before it was measured (exit %d): %s\n", program.name, run.exitCode, run.err.c_str());
    return cores;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    if (!bench::haveX11("rest")) return 1;
    auto folder = bench::scratchFolder("hayloft-bench-rest");
    std::filesystem::create_directories(folder);
    std::string script = (folder / "to-carousel.txt").string();
    std::ofstream(script) << "4500 tap-name play\n";
    std::string runMs = std::to_string(static_cast<int>((settledUs + measuredUs) / 1000) + 5000);
    auto game = [&](const char* name, std::vector<std::string> more) {
        std::vector<std::string> args{"--window", windowSize, "--seed", "1", "--run-ms", runMs, "--data-dir",
                                      (folder / name).string()};
        args.insert(args.end(), more.begin(), more.end());
        return Program{name, bench::gameBinary(), args};
    };
    std::vector<Program> programs{
        {"bare picture window", bench::bareBinary(),
         {"picture", windowSize, runMs, (std::filesystem::path(HAYLOFT_RESOURCE_DIR) / barePicture).string()}},
        game("title", {}), game("carousel", {"--input", script}), game("game waiting for a pick", {"--level", "1"})};
    std::vector<bench::Samples> cores(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            std::filesystem::remove_all(folder / programs[i].name);
            double used = coresAtRest(programs[i]);
            if (used < 0) return 1;
            cores[i].add(used);
        }
    }
    std::filesystem::remove_all(folder);
    std::printf("rest: CPU over %.0f s from %.0f s after exec, %s window, %d rounds; medians, in cores\n", measuredUs / 1e6,
                settledUs / 1e6, windowSize, rounds);
    double bare = cores[0].median();
    std::printf("  %-28s %.3f cores\n", programs[0].name, bare);
    for (std::size_t i = 1; i < programs.size(); ++i) {
        std::printf("  %-28s %.3f cores   ÷ bare %.2f (target <= %.1f)\n", programs[i].name, cores[i].median(),
                    cores[i].median() / bare, targetRatio);
    }
    return 0;
}
