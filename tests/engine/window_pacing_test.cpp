#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/renderer.h"
#include "engine/window.h"
#include "engine_fixture.h"

namespace {

// A real window on SDL's dummy video driver: no display needed. Frames come from the real clock, so the
// runs are short.
class WindowPacing : public engine_tests::EngineTest {
protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        engine::Log log;
        window = engine::Window::open(engine::WindowOptions{.width = 320, .height = 240}, log);
        ASSERT_NE(window, nullptr);
        window->attach(rt());
        window->setPresentObserver([this] { ++presented; });
    }
    void TearDown() override {
        runtime.reset();  // its renderer draws in the window: it goes first
        window.reset();
    }

    std::unique_ptr<engine::Window> window;
    int presented = 0;
};

TEST_F(WindowPacing, ShowsABlankFrameBeforeTheGameHasRunAFrame) {
    window->showBlank();
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(rt().frameNumber(), 0u);
}

// Like a logo fading in from the start: in sight only once the game's first update has run.
TEST_F(WindowPacing, TheFirstFrameWaitsBehindBlankOnesForAPictureThatItsFirstUpdateBringsIntoSight) {
    std::filesystem::create_directories(resources.path() / "Images");
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    ASSERT_EQ(IMG_SavePNG(pixels.get(), (resources.path() / "Images/fading.png").string().c_str()), 0);
    auto picture = rt().newImage(stage(), "Images/fading.png", 32, 32);
    picture->x = picture->y = 50;
    picture->alpha = 0;
    rt().tweenTo(picture, {.values = {.alpha = 1}, .time = 1000});
    std::vector<std::size_t> bytesAtPresent;
    window->setPresentObserver([&] { bytesAtPresent.push_back(rt().renderer()->pictureBytes()); });
    window->run(rt(), 100);
    ASSERT_FALSE(bytesAtPresent.empty());
    EXPECT_EQ(bytesAtPresent.front(), 0u) << "the first frame shown read the picture itself instead of waiting";
    EXPECT_GT(bytesAtPresent.back(), 0u);
}

TEST_F(WindowPacing, DrawsOnlyFramesTheGameMovedOnAndNothingWhileHidden) {
    window->run(rt(), 100);
    EXPECT_GT(presented, 0);
    EXPECT_LE(static_cast<std::uint64_t>(presented), rt().frameNumber()) << "a frame drawn twice, or drawn spinning";

    // (The dummy driver cannot minimise a window; minimised is told by the same flag test as hidden.)
    SDL_Window* sdlWindow = SDL_GetWindowFromID(1);
    ASSERT_NE(sdlWindow, nullptr);
    SDL_HideWindow(sdlWindow);
    int hiddenAt = presented;
    double from = rt().now();
    window->run(rt(), from + 100);
    EXPECT_EQ(presented, hiddenAt) << "a hidden window drew";
    EXPECT_GE(rt().now(), from + 100) << "the game's time stood still while hidden";

    SDL_ShowWindow(sdlWindow);
    int before = presented;
    window->run(rt(), rt().now() + 100);
    EXPECT_GT(presented, before) << "a window shown again stays blank";
}

TEST_F(WindowPacing, FlatOutDrawsEveryFrameItStepsAndStopsWhenTold) {
    window->setFlatOut();
    const std::uint64_t from = rt().frameNumber();
    constexpr std::uint64_t frames = 30;
    window->setStopCondition([this, from] { return rt().frameNumber() >= from + frames; });
    window->run(rt(), std::nullopt);
    EXPECT_EQ(rt().frameNumber(), from + frames) << "the run went past the frame its stop condition held at";
    // The last frame stepped ends the run before it is drawn.
    EXPECT_EQ(static_cast<std::uint64_t>(presented), frames - 1) << "flat out skipped or repeated a frame";
}

}  // namespace
