// Course benchmark: the bot plays every level headless (hayloft --headless --level N --autoplay), each in
// a fresh process and data folder. Prints per level the game time, the wall time, the speed-up over real
// time and the peak resident set; a level the bot cannot finish is named with what the game said.
//
//   build/release/bench/course [first-level last-level]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "support/launch.h"

namespace {

std::optional<double> gameSeconds(const std::string& out) {
    static const std::regex seconds(R"(([0-9.]+) s of game time)");
    std::smatch match;
    if (!std::regex_search(out, match, seconds)) return std::nullopt;
    return std::stod(match[1]);
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

int main(int argc, char** argv) {
    int first = argc > 2 ? std::atoi(argv[1]) : 1;
    int last = argc > 2 ? std::atoi(argv[2]) : 14;
    auto folder = bench::scratchFolder("hayloft-bench-course");
    double gameTotal = 0, wallTotal = 0;
    long peak = 0;
    int finished = 0;
    std::printf("course: levels %d to %d, bot without mistakes, seed 1\n", first, last);
    for (int level = first; level <= last; ++level) {
        std::filesystem::remove_all(folder);
        auto run = bench::launch(bench::gameBinary(), {"--headless", "--level", std::to_string(level), "--autoplay",
                                                       "--seed", "1", "--data-dir", folder.string()});
        double wall = static_cast<double>(run.exitedAtUs - run.execAtUs) / 1e6;
        auto game = gameSeconds(run.out);
        if (run.exitCode != 0 || !game) {
            std::printf("  level %2d: not finished (exit %d, %.2f s wall, peak RSS %.1f MiB): %s\n", level, run.exitCode, wall,
                        static_cast<double>(run.peakRssKiB) / 1024, firstLine(run.err).c_str());
            continue;
        }
        ++finished;
        gameTotal += *game;
        wallTotal += wall;
        peak = std::max(peak, run.peakRssKiB);
        std::printf("  level %2d: %7.1f s game, %6.3f s wall, %6.0fx real time, peak RSS %.1f MiB\n", level, *game, wall,
                    *game / wall, static_cast<double>(run.peakRssKiB) / 1024);
    }
    if (finished > 0) {
        std::printf("  %d levels finished: %.1f s game in %.2f s wall, %.0fx real time, peak RSS %.1f MiB\n", finished,
                    gameTotal, wallTotal, gameTotal / wallTotal, static_cast<double>(peak) / 1024);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
