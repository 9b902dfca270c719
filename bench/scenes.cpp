// Scene benchmark: the game's own heaviest screens, reached and run by the game code (touches on the
// virtual clock, the bot playing the levels), drawn with the GL renderer on SDL's offscreen video driver
// (Mesa llvmpipe on a machine without a GPU). For each screen and size: the update step and the GL
// draw + present (median, p99, max). A screen that passes (the celebration's peak lasts about two
// seconds) is reached again in a fresh game, as often as the frames asked for need; each round leaves
// out its first frames, which upload the pictures.
//
//   build/release/bench/scenes [frames [picture-folder]]
//
// With a picture folder, the first measured frame of each screen and size is saved there as a PNG.

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/level_start.h"
#include "app/session.h"
#include "core/game.h"
#include "engine/headless.h"
#include "engine/renderer.h"
#include "support/game_scenes.h"
#include "support/gl_screen.h"
#include "support/samples.h"

namespace {

constexpr int warmUpFrames = 10;
constexpr int maxRounds = 100;
constexpr int clockTries = 60;
constexpr std::int64_t firstClock = 1'700'000'000;

struct Size {
    int width, height;
};

engine::RuntimeConfig sceneConfig(const Size& size, std::int64_t clock) {
    engine::RuntimeConfig config;
    config.resourceDir = app::defaultResourceDir();
    config.documentsDir = std::filesystem::temp_directory_path() / "hayloft-bench-scenes";
    std::filesystem::remove_all(config.documentsDir);
    std::filesystem::create_directories(config.documentsDir);
    config.pixelWidth = size.width;
    config.pixelHeight = size.height;
    config.recordJournal = false;
    config.randomSeed = 1;
    config.wallClockStart = clock;
    return config;
}

struct Measured {
    bench::Samples update, drawing;
    int rounds = 0;
    std::string failure;
    std::optional<std::filesystem::path> picture;  // where the first measured frame goes
};

enum class Round { measured, missed, failed };

// One fresh game brought to the screen, then stepped and drawn frame by frame while the screen holds.
Round playRound(bench::GlScreen& screen, const Size& size, const bench::GameScene& scene, std::int64_t clock, int frames,
                Measured& measured) {
    engine::Runtime rt(sceneConfig(size, clock));
    engine::Renderer* renderer = screen.attach(rt);
    if (!renderer) {
        measured.failure = "no GL renderer";
        return Round::failed;
    }
    core::Game game(rt);
    std::vector<std::string> problems;
    if (!app::launch(game, app::DeviceProfile{}, problems)) {
        measured.failure = "the content cannot be read (" + (problems.empty() ? std::string("?") : problems.front()) + ")";
        return Round::failed;
    }
    if (scene.level) app::startLevelAfterTitle(game, scene.level);
    engine::HeadlessDriver driver(rt);
    if (auto missed = scene.reach(game, driver)) {
        measured.failure = *missed;
        return scene.searchClock ? Round::missed : Round::failed;
    }
    int held = 0;
    for (int n = 0; static_cast<int>(measured.update.count()) < frames; ++n) {
        if (scene.beforeFrame) scene.beforeFrame(game, driver, n);
        auto start = bench::Clock::now();
        rt.step();
        double stepUs = bench::microsecondsSince(start);
        auto drawStart = bench::Clock::now();
        renderer->draw(rt.stage(), rt.fit());
        screen.finish();
        renderer->present();
        double drawMs = bench::microsecondsSince(drawStart) / 1000;
        if (!scene.holds(game)) break;
        if (held++ < warmUpFrames) continue;
        if (measured.picture && measured.update.empty() && !rt.saveScreenshot(*measured.picture))
            std::fprintf(stderr, "cannot save %s\n", measured.picture->c_str());
        measured.update.add(stepUs);
        measured.drawing.add(drawMs);
    }
    ++measured.rounds;
    return Round::measured;
}

std::string fileName(const std::string& scene, const Size& size) {
    std::string name;
    for (char c : scene) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
}

void measure(const bench::GameScene& scene, const Size& size, int frames, const std::optional<std::filesystem::path>& pictures) {
    auto screen = bench::GlScreen::open(size.width, size.height, true);
    if (!screen) return;
    Measured measured;
    if (pictures) measured.picture = *pictures / fileName(scene.name, size);
    std::int64_t clock = firstClock;
    int tries = 0;
    while (static_cast<int>(measured.update.count()) < frames && measured.rounds < maxRounds) {
        Round round = playRound(*screen, size, scene, clock, frames, measured);
        if (round == Round::failed) break;
        if (round == Round::missed) {
            if (++tries >= clockTries) break;
            ++clock;  // the clock seeds the game's draws: another second, another sky
        }
    }
    if (measured.update.empty()) {
        std::printf("  %-32s %4dx%-4d not measured: %s\n", scene.name.c_str(), size.width, size.height, measured.failure.c_str());
    } else {
        std::printf("  %-32s %4dx%-4d update %s; GL draw + present %s (%zu frames, %d rounds)\n", scene.name.c_str(),
                    size.width, size.height, measured.update.summary("us").c_str(), measured.drawing.summary("ms").c_str(),
                    measured.update.count(), measured.rounds);
    }
    screen.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(100, std::atoi(argv[1])) : 600;
    std::optional<std::filesystem::path> pictures;
    if (argc > 2) {
        pictures = argv[2];
        std::filesystem::create_directories(*pictures);
    }
    std::printf("scenes: %d frames each, the first %d of each round left out, GL renderer on the offscreen video driver\n",
                frames, warmUpFrames);
    for (const auto& scene : bench::gameScenes()) {
        for (Size size : {Size{1024, 768}, Size{1920, 1080}}) measure(scene, size, frames, pictures);
    }
    SDL_Quit();
    return 0;
}
