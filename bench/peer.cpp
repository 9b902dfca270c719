// Peer benchmark: the same synthetic scene in our engine and in LÖVE 11 (bench/peer/main.lua), each in
// its own process and window on the same display (SDL's X11 driver, nothing else), vsync off, one after
// the other, several times. Fair to both: the same pictures, cut to their opaque box so that neither
// engine has margins to leave out; one 2048x2048 atlas texture on each side; the same random draws and
// rules of time, so both draw the same frames (the last frame of each is kept and compared).
// Prints for each the median update in the frame loop, draw + present, whole frame and exec to first
// frame shown, and ours ÷ LÖVE for each. Needs a display: scripts/bench.sh peer runs it under Xvfb.
//
//   build/release/bench/peer [rounds [frames]]
// (build/release/bench/peer --ours RESOURCES WARMUP FRAMES PICTURE is our side alone, as the launcher
// runs it.)

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/platform.h"
#include "engine/renderer.h"
#include "engine/runtime.h"
#include "support/cropped_pictures.h"
#include "support/gl_screen.h"
#include "support/launch.h"
#include "support/samples.h"
#include "support/synthetic_scene.h"
#include "support/x11_display.h"

namespace {

constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;
constexpr int warmUpFrames = 60;
// Pictures up to this many bytes make our atlas pages 2048 texels square, the size of LÖVE's one atlas.
constexpr std::size_t pictureBudget = 64u << 20;

struct Result {
    double updateUs = 0, drawMs = 0, frameMs = 0, startMs = 0, drawCalls = 0;
};

int runOurs(const std::string& resources, int warmUp, int frames, const std::string& picture) {
    auto screen = bench::GlScreen::open(screenWidth, screenHeight, false);
    if (!screen) return 1;
    engine::RuntimeConfig config;
    config.resourceDir = resources;
    config.documentsDir = std::filesystem::temp_directory_path();
    config.recordJournal = false;
    auto rt = std::make_unique<engine::Runtime>(std::move(config));
    engine::Renderer* renderer = screen->attach(*rt);
    if (!renderer) return 1;
    renderer->setPictureBudget(pictureBudget);
    bench::SyntheticScene scene(*rt, bench::SceneShape{});
    bench::Samples update, drawing, whole;
    std::int64_t firstPresent = 0;
    for (int frame = 1; frame <= warmUp + frames; ++frame) {
        auto frameStart = bench::Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        auto updateStart = bench::Clock::now();
        rt->step();
        double updateUs = bench::microsecondsSince(updateStart);
        auto drawStart = bench::Clock::now();
        renderer->draw(rt->stage(), rt->fit());
        renderer->present();
        double drawUs = bench::microsecondsSince(drawStart);
        if (firstPresent == 0) firstPresent = engine::monotonicMicroseconds();
        if (frame <= warmUp) continue;
        update.add(updateUs);
        drawing.add(drawUs / 1000);
        whole.add(bench::microsecondsSince(frameStart) / 1000);
    }
    std::string failure;
    if (!renderer->savePng(rt->stage(), rt->fit(), picture, failure)) {
        std::fprintf(stderr, "peer: %s\n", failure.c_str());
        return 1;
    }
    std::printf("result %.2f %.4f %.4f %lld\n", update.median(), drawing.median(), whole.median(),
                static_cast<long long>(firstPresent));
    rt.reset();
    screen.reset();
    SDL_Quit();
    return 0;
}

std::optional<Result> measure(const std::string& program, const std::vector<std::string>& args) {
    auto run = bench::launch(program, args, bench::x11Environment());
    auto at = run.out.find("result ");
    if (run.exitCode != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s failed (exit %d): %s%s\n", program.c_str(), run.exitCode, run.out.c_str(), run.err.c_str());
        return std::nullopt;
    }
    std::istringstream line(run.out.substr(at + 7));
    Result result;
    long long firstPresent = 0;
    line >> result.updateUs >> result.drawMs >> result.frameMs >> firstPresent >> result.drawCalls;
    result.startMs = static_cast<double>(firstPresent - run.execAtUs) / 1000;
    return result;
}

struct Summary {
    bench::Samples update, draw, frame, start, drawCalls;
    void add(const Result& r) {
        drawCalls.add(r.drawCalls);
        update.add(r.updateUs);
        draw.add(r.drawMs);
        frame.add(r.frameMs);
        start.add(r.startMs);
    }
};

// A ratio below 1 means ours took less time: 400 us against 800 us prints 0.50.
void row(const char* what, const bench::Samples& ours, const bench::Samples& peer, const char* unit) {
    std::printf("  %-24s ours %9.3f %s   LÖVE %9.3f %s   ours/LÖVE %.2f\n", what, ours.median(), unit, peer.median(), unit,
                ours.median() / peer.median());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "--ours") return runOurs(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    int frames = argc > 2 ? std::max(60, std::atoi(argv[2])) : 600;
    if (!bench::haveX11("peer")) return 1;
    std::string self = std::filesystem::canonical("/proc/self/exe").string();
    auto folder = bench::scratchFolder("hayloft-bench-peer");
    std::string resources = (folder / "resources").string();
    if (!bench::writeCroppedPictures(HAYLOFT_RESOURCE_DIR, resources)) return 1;
    std::string script = std::filesystem::path(HAYLOFT_BENCH_SOURCE_DIR) / "peer";
    std::string warm = std::to_string(warmUpFrames), count = std::to_string(frames);
    std::string ourFrame = (folder / "ours.png").string(), peerFrame = (folder / "love.png").string();
    Summary ours, peer;
    for (int round = 0; round < rounds; ++round) {
        auto a = measure(self, {"--ours", resources, warm, count, ourFrame});
        auto b = measure("/usr/bin/love", {script, resources, warm, count, peerFrame});
        if (!a || !b) return 1;
        ours.add(*a);
        peer.add(*b);
    }
    auto differing = bench::differingShare(ourFrame, peerFrame);
    std::printf("peer: 1000 sprites on eased tweens, 200 timers, 20 frame callbacks, a text; %dx%d, vsync off;"
                " %d rounds of %d frames after %d to warm up; medians of the rounds' medians\n",
                screenWidth, screenHeight, rounds, frames, warmUpFrames);
    row("update in frame loop", ours.update, peer.update, "us");
    row("draw + present", ours.draw, peer.draw, "ms");
    row("whole frame", ours.frame, peer.frame, "ms");
    row("exec to first frame", ours.start, peer.start, "ms");
    std::printf("  LÖVE's draw calls a frame: %.0f\n", peer.drawCalls.median());
    if (differing) {
        std::printf("  the last frames: %.2f %% of pixels differ by more than a sixth of full scale (%s, %s)\n",
                    *differing * 100, ourFrame.c_str(), peerFrame.c_str());
    } else {
        std::printf("  the last frames could not be compared\n");
    }
    std::filesystem::remove_all(resources);
    return 0;
}
