// Scene benchmark: the game's own screens, built and run by the game code, drawn with the GL renderer on
// SDL's offscreen video driver (Mesa llvmpipe on a machine without a GPU). For each screen and size:
// the update step and the GL draw + present (median, p99).
//
// Built here: the title with its sky. The celebration, the matching board and the carousel drag are
// reached through the levels and menus once those land on this branch; until then they are named as
// not measured.
//
//   build/release/bench/scenes [frames]

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "app/session.h"
#include "core/game.h"
#include "engine/renderer.h"
#include "support/gl_screen.h"
#include "support/samples.h"

namespace {

constexpr int warmUpFrames = 60;
constexpr double titleSettledMs = 4000;  // the logo has come and gone, the sky is moving

struct Size {
    int width, height;
};

void measureTitle(const Size& size, int frames) {
    auto screen = bench::GlScreen::open(size.width, size.height, true);
    if (!screen) return;
    engine::RuntimeConfig config;
    config.resourceDir = app::defaultResourceDir();
    config.documentsDir = std::filesystem::temp_directory_path() / "hayloft-bench-scenes";
    std::filesystem::remove_all(config.documentsDir);
    std::filesystem::create_directories(config.documentsDir);
    config.pixelWidth = size.width;
    config.pixelHeight = size.height;
    config.recordJournal = false;
    config.randomSeed = 1;
    {
        engine::Runtime rt(std::move(config));
        engine::Renderer* renderer = screen->attach(rt);
        if (!renderer) return;
        core::Game game(rt);
        std::vector<std::string> problems;
        if (!app::launch(game, app::DeviceProfile{}, problems)) {
            std::printf("  title: the content cannot be read (%s)\n", problems.empty() ? "?" : problems.front().c_str());
            return;
        }
        while (rt.now() < titleSettledMs) rt.step();
        bench::Samples update, drawing;
        for (int frame = 0; frame < warmUpFrames + frames; ++frame) {
            auto start = bench::Clock::now();
            rt.step();
            double stepUs = bench::microsecondsSince(start);
            auto drawStart = bench::Clock::now();
            renderer->draw(rt.stage(), rt.fit());
            screen->finish();
            renderer->present();
            double drawMs = bench::microsecondsSince(drawStart) / 1000;
            if (frame < warmUpFrames) continue;
            update.add(stepUs);
            drawing.add(drawMs);
        }
        std::printf("  title with the sky  %4dx%-4d update %s; GL draw + present %s\n", size.width, size.height,
                    update.summary("us").c_str(), drawing.summary("ms").c_str());
    }
    screen.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(100, std::atoi(argv[1])) : 600;
    std::printf("scenes: %d frames each after %d to warm up, GL renderer on the offscreen video driver\n", frames,
                warmUpFrames);
    for (Size size : {Size{1024, 768}, Size{1920, 1080}}) measureTitle(size, frames);
    for (const char* scene : {"the celebration at its peak (20 balloons, 80 confetti, the star)",
                              "a 10-card matching board mid-turn", "the carousel while dragging"}) {
        std::printf("  %s: not measured yet (the screen has not landed on this branch)\n", scene);
    }
    SDL_Quit();
    return 0;
}
