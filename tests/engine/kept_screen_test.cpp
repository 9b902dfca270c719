#include <SDL.h>

#include <cstring>
#include <memory>

#include "engine/renderer.h"
#include "engine_fixture.h"

namespace engine_tests {
namespace {

constexpr int width = 320, height = 240;

// A renderer drawing on a surface the test can read: the window's way of drawing (only what changed,
// on a kept screen) beside a whole frame drawn from scratch by a second renderer.
class KeptScreenTest : public EngineTest {
protected:
    KeptScreenTest() : EngineTest(width, height) {
        screen = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        kept = std::make_unique<engine::Renderer>(SDL_CreateSoftwareRenderer(screen), screen, rt().files(), rt().log(), rt().fonts());
    }

    // Whether the kept screen shows what a whole frame of the scene shows now.
    ::testing::AssertionResult showsTheWholeFrame() {
        auto whole = engine::Renderer::offscreen(width, height, rt().files(), rt().log(), rt().fonts());
        auto expected = whole->capture(stage(), rt().fit());
        if (!expected) return ::testing::AssertionFailure() << "no whole frame";
        for (int y = 0; y < height; ++y) {
            auto* a = static_cast<const Uint8*>(screen->pixels) + y * screen->pitch;
            auto* b = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch;
            for (int x = 0; x < width; ++x) {
                Uint32 p, q;
                std::memcpy(&p, a + 4 * x, 4);
                std::memcpy(&q, b + 4 * x, 4);
                if ((p & 0xFFFFFF) != (q & 0xFFFFFF))
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs after frame " << rt().frameNumber();
            }
        }
        return ::testing::AssertionSuccess();
    }

    bool drawFrame() {
        driver->stepFrames(1);
        bool drawn = kept->drawChanges(stage(), rt().fit());
        if (drawn) kept->present();
        return drawn;
    }

    SDL_Surface* screen;
    std::unique_ptr<engine::Renderer> kept;
};

TEST_F(KeptScreenTest, DrawsOnlyWhatChangedYetShowsTheWholeFrame) {
    auto backdrop = rt().newRect(stage(), 256, 192, 512, 384);
    backdrop->tint = engine::Color::fromRgb255(40, 120, 200);
    // A second layer over the whole screen: redrawing a few boxes then costs less than the whole frame.
    auto veil = rt().newRect(stage(), 256, 192, 512, 384);
    veil->alpha = 0.3;
    auto still = rt().newRect(stage(), 60, 60, 40, 40);
    still->tint = engine::Color::fromRgb255(250, 200, 0);
    auto mover = rt().newRect(stage(), 20, 150, 30, 30);
    mover->tint = engine::Color::fromRgb255(200, 0, 0);
    rt().tweenTo(mover, {.values = {.x = 290, .rotation = 45, .alpha = 0.5}, .time = 500});
    auto leaving = rt().newRect(stage(), 250, 50, 30, 30);
    rt().after(200, [leaving] { leaving->removeSelf(); });
    auto coming = rt().newRect(stage(), 200, 200, 20, 20);
    coming->isVisible = false;
    rt().after(300, [coming] { coming->isVisible = true; });

    EXPECT_TRUE(drawFrame()) << "the first frame is drawn whole";
    // The motion lasts 30 frames.
    while (rt().frameNumber() < 30) {
        EXPECT_TRUE(drawFrame()) << "frame " << rt().frameNumber() << " changes the screen";
        ASSERT_TRUE(showsTheWholeFrame());
    }
    EXPECT_FALSE(drawFrame()) << "nothing moves any more: nothing to draw or present";
    EXPECT_TRUE(showsTheWholeFrame());

    // An uncovered window lost its pixels: the next frame is drawn whole although nothing changed.
    SDL_FillRect(screen, nullptr, 0);
    kept->redrawWhole();
    EXPECT_TRUE(drawFrame());
    EXPECT_TRUE(showsTheWholeFrame());
}

}  // namespace
}  // namespace engine_tests
