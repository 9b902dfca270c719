// Engine benchmark: the update step and the drawing of a busy scene on the headless runtime.
//
// The scene: 1000 display objects (rectangles, images and texts in ten groups), each with a running tween
// that chains the next one on completion, 200 repeating timers and 20 frame listeners. Prints the median,
// minimum and maximum time of Runtime::step over 3000 frames, then the median time to draw a frame with
// the software renderer and with each GL renderer that SDL's offscreen video driver can make.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/renderer.h"
#include "engine/runtime.h"

namespace {

constexpr int groupCount = 10;
constexpr int objectCount = 1000;
constexpr int timerCount = 200;
constexpr int listenerCount = 20;
constexpr int updateFrames = 3000;
constexpr int renderFrames = 120;
constexpr int warmUpFrames = 5;
constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;

using Clock = std::chrono::steady_clock;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::vector<std::string> someImages(const std::filesystem::path& resources, std::size_t wanted) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(resources / "Images", error)) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".png" && name.find("@2x") == std::string::npos) names.push_back("Images/" + name);
    }
    std::sort(names.begin(), names.end());
    if (names.size() > wanted) names.resize(wanted);
    return names;
}

class BusyScene {
public:
    explicit BusyScene(engine::Runtime& rt) : rt_(rt) {
        rt.registerFont("Big Sky", "fonts/BigSky.ttf");
        auto images = someImages(rt.files().resourceDir(), 40);
        for (int g = 0; g < groupCount; ++g) groups_.push_back(rt.newGroup(rt.stage()));
        for (int i = 0; i < objectCount; ++i) {
            engine::Group& group = *groups_[static_cast<std::size_t>(i % groupCount)];
            objects_.push_back(makeObject(group, i, images));
            objects_.back()->x = rt.random().range(-80, 590);
            objects_.back()->y = rt.random().range(0, 384);
            moveOn(objects_.back());
        }
        for (int t = 0; t < timerCount; ++t) {
            auto target = objects_[static_cast<std::size_t>(t * 5)];
            rt.after(rt.random().range(100, 2000), [target, this] {
                target->tint = engine::Color::fromRgb255(rt_.random().range(0, 255), 200, 200);
            }, 0);
        }
        for (int l = 0; l < listenerCount; ++l) {
            rt.addFrameListener([this, l] {
                double phase = rt_.now() / 300.0 + l;
                for (int k = 0; k < 10; ++k) {
                    objects_[static_cast<std::size_t>(l * 50 + k)]->yScale = 1 + 0.05 * std::sin(phase + k);
                }
            });
        }
        score_ = rt.newText(rt.stage(), "0", "Big Sky", 24);
        score_->x = 480;
        score_->y = 20;
        rt.addFrameListener([this] { score_->setText(std::to_string(rt_.frameNumber())); });
    }

private:
    engine::Ref<engine::DisplayObject> makeObject(engine::Group& group, int i, const std::vector<std::string>& images) {
        if (i % 10 == 0) return rt_.newText(group, "card " + std::to_string(i), "Big Sky", 18);
        if (i % 10 < 4 && !images.empty()) return rt_.newImage(group, images[static_cast<std::size_t>(i) % images.size()], 48, 48);
        auto rect = rt_.newRect(group, 0, 0, rt_.random().range(8, 40), rt_.random().range(8, 40));
        rect->tint = engine::Color::fromRgb255(rt_.random().range(0, 255), rt_.random().range(0, 255), 128);
        return rect;
    }

    void moveOn(const engine::Ref<engine::DisplayObject>& object) {
        engine::TweenSpec motion;
        motion.values.x = rt_.random().range(-80, 590);
        motion.values.y = rt_.random().range(0, 384);
        motion.values.rotation = rt_.random().range(-30, 30);
        motion.values.alpha = 0.4 + 0.6 * rt_.random().unit();
        motion.time = rt_.random().range(300, 1500);
        motion.easing = rt_.random().range(0, 1) ? engine::Easing::outExpo : engine::Easing::inOutQuad;
        motion.onComplete = [this, object] { moveOn(object); };
        rt_.tweenTo(object, std::move(motion));
    }

    engine::Runtime& rt_;
    std::vector<engine::Ref<engine::Group>> groups_;
    std::vector<engine::Ref<engine::DisplayObject>> objects_;
    engine::Ref<engine::Text> score_;
};

std::unique_ptr<engine::Runtime> makeRuntime() {
    engine::RuntimeConfig config;
    config.resourceDir = HAYLOFT_RESOURCE_DIR;
    config.documentsDir = std::filesystem::temp_directory_path();
    config.pixelWidth = screenWidth;
    config.pixelHeight = screenHeight;
    config.logSink = [](const std::string& line) { std::fprintf(stderr, "log: %s\n", line.c_str()); };
    return std::make_unique<engine::Runtime>(std::move(config));
}

void measureUpdate() {
    auto rt = makeRuntime();
    BusyScene scene(*rt);
    std::vector<double> times;
    times.reserve(updateFrames);
    for (int frame = 0; frame < updateFrames; ++frame) {
        auto start = Clock::now();
        rt->step();
        times.push_back(microsecondsSince(start));
    }
    std::printf("update (Runtime::step, no drawing), %d frames: median %.1f us, min %.1f us, max %.1f us"
                " (%zu tweens, %zu timers, %zu frame listeners at the end)\n",
                updateFrames, median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), rt->tweens().count(), rt->timers().count(),
                rt->frameListenerCount());
}

// Draws the scene frame after frame; each draw ends with a one-pixel read-back so that a GPU renderer
// has really finished.
double medianDrawMs(engine::Runtime& rt, engine::Renderer& renderer) {
    std::vector<double> times;
    for (int frame = 0; frame < warmUpFrames + renderFrames; ++frame) {
        rt.step();
        auto start = Clock::now();
        renderer.draw(rt.stage(), rt.fit());
        SDL_Rect one{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer.sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        if (frame >= warmUpFrames) times.push_back(microsecondsSince(start) / 1000.0);
    }
    return median(times);
}

void measureSoftwareRender() {
    auto rt = makeRuntime();
    BusyScene scene(*rt);
    engine::Renderer* renderer = rt->renderer();
    if (!renderer) {
        std::printf("render, software: not available\n");
        return;
    }
    std::printf("render %dx%d, software renderer on a surface: median %.2f ms over %d frames\n", screenWidth,
                screenHeight, medianDrawMs(*rt, *renderer), renderFrames);
}

void measureGlRender(const char* renderDriver) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, renderDriver, SDL_HINT_OVERRIDE);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, screenWidth, screenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        std::printf("render, %s through the offscreen video driver: no window (%s)\n", renderDriver, SDL_GetError());
        return;
    }
    SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info{};
    if (!sdlRenderer || SDL_GetRendererInfo(sdlRenderer, &info) != 0 || std::string(info.name) != renderDriver) {
        std::printf("render, %s through the offscreen video driver: not available (%s)\n", renderDriver,
                    sdlRenderer ? info.name : SDL_GetError());
        if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
        SDL_DestroyWindow(window);
        return;
    }
    {
        auto rt = makeRuntime();
        BusyScene scene(*rt);
        engine::Renderer renderer(sdlRenderer, nullptr, rt->files(), rt->log(), rt->fonts());
        std::printf("render %dx%d, %s through the offscreen video driver: median %.2f ms over %d frames\n",
                    screenWidth, screenHeight, info.name, medianDrawMs(*rt, renderer), renderFrames);
    }
    SDL_DestroyWindow(window);
}

}  // namespace

int main() {
    std::printf("scene: %d display objects in %d groups, a running tween each, %d repeating timers, %d frame listeners"
                " (+1 updating a text)\n", objectCount, groupCount, timerCount, listenerCount);
    measureUpdate();
    measureSoftwareRender();

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::printf("render, GL: the offscreen video driver is not available (%s)\n", SDL_GetError());
        return 0;
    }
    for (const char* driver : {"opengl", "opengles2"}) measureGlRender(driver);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
