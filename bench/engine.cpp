// Engine benchmark: the update step (Runtime::step) of a busy synthetic scene, timed alone in a tight
// loop and inside a real frame loop that draws every frame with the GL renderer (SDL's offscreen video
// driver; Mesa llvmpipe on a machine without a GPU), where drawing has cooled the caches between steps.
//
// The scene (support/synthetic_scene.h): 1000 sprites on eased tween chains, 200 repeating timers, 20 frame
// listeners and a text changed every frame; with churn (50 objects made and 50 removed every frame, each
// with a tween and a timer of its own) and a touch injected every frame. Then the step alone at growing
// numbers of sprites, to show how it scales.
//
//   build/release/bench/engine [frames]

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/renderer.h"
#include "engine/runtime.h"
#include "support/gl_screen.h"
#include "support/samples.h"
#include "support/synthetic_scene.h"

namespace {

constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;
constexpr int warmUpFrames = 60;

std::unique_ptr<engine::Runtime> makeRuntime() {
    engine::RuntimeConfig config;
    config.resourceDir = HAYLOFT_RESOURCE_DIR;
    config.documentsDir = std::filesystem::temp_directory_path();
    config.pixelWidth = screenWidth;
    config.pixelHeight = screenHeight;
    config.recordJournal = false;
    config.logSink = [](const std::string& line) { std::fprintf(stderr, "log: %s\n", line.c_str()); };
    return std::make_unique<engine::Runtime>(std::move(config));
}

bench::SceneShape busy(bool churnAndTouches, int sprites = 1000) {
    bench::SceneShape shape;
    shape.sprites = sprites;
    if (churnAndTouches) {
        shape.churnPerFrame = 50;
        shape.touches = true;
    }
    return shape;
}

const char* describe(const bench::SceneShape& shape) {
    return shape.churnPerFrame > 0 ? "with churn and touches" : "no churn, no touches";
}

void updateAlone(const bench::SceneShape& shape, int frames) {
    auto rt = makeRuntime();
    bench::SyntheticScene scene(*rt, shape);
    bench::Samples update;
    for (int frame = 0; frame < warmUpFrames + frames; ++frame) {
        scene.beforeFrame();
        auto start = bench::Clock::now();
        rt->step();
        if (frame >= warmUpFrames) update.add(bench::microsecondsSince(start));
    }
    std::printf("  %5d sprites, %-22s update alone:         %s (%zu tweens, %zu timers)\n", shape.sprites,
                describe(shape), update.summary("us").c_str(), rt->tweens().count(), rt->timers().count());
}

void updateInFrameLoop(bench::GlScreen& screen, const bench::SceneShape& shape, int frames) {
    auto rt = makeRuntime();
    engine::Renderer* renderer = screen.attach(*rt);
    if (!renderer) return;
    if (shape.churnPerFrame == 0) {
        std::printf("frame loop: %s renderer at %dx%d on the offscreen video driver, vsync off\n",
                    screen.rendererName().c_str(), screenWidth, screenHeight);
    }
    bench::SyntheticScene scene(*rt, shape);
    bench::Samples update, drawing, whole;
    for (int frame = 0; frame < warmUpFrames + frames; ++frame) {
        auto frameStart = bench::Clock::now();
        scene.beforeFrame();
        auto start = bench::Clock::now();
        rt->step();
        double stepUs = bench::microsecondsSince(start);
        auto drawStart = bench::Clock::now();
        renderer->draw(rt->stage(), rt->fit());
        screen.finish();
        renderer->present();
        double drawUs = bench::microsecondsSince(drawStart);
        if (frame < warmUpFrames) continue;
        update.add(stepUs);
        drawing.add(drawUs);
        whole.add(bench::microsecondsSince(frameStart));
    }
    std::printf("  %5d sprites, %-22s update in frame loop: %s\n", shape.sprites, describe(shape), update.summary("us").c_str());
    std::printf("  %5d sprites, %-22s draw + present:       %s\n", shape.sprites, describe(shape), drawing.summary("ms", 0.001).c_str());
    std::printf("  %5d sprites, %-22s whole frame:          %s\n", shape.sprites, describe(shape), whole.summary("ms", 0.001).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(100, std::atoi(argv[1])) : 2000;
    int loopFrames = std::max(100, frames / 5);
    std::printf("engine: %d frames alone, %d in the frame loop, each after %d to warm up; sprites on eased tweens,"
                " 200 timers, 20 frame listeners\n", frames, loopFrames, warmUpFrames);
    auto screen = bench::GlScreen::open(screenWidth, screenHeight, true);
    if (screen) {
        for (bool churn : {false, true}) updateInFrameLoop(*screen, busy(churn), loopFrames);
    } else {
        std::printf("frame loop: no GL renderer, skipped\n");
    }
    for (bool churn : {false, true}) updateAlone(busy(churn), frames);
    for (int sprites : {2000, 5000, 10000, 20000}) updateAlone(busy(true, sprites), frames / 4);
    screen.reset();
    SDL_Quit();
    return 0;
}
