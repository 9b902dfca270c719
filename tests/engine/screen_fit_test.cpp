/*
 * Checks how the 512 by 384 canvas is laid on screens of many shapes. A table gives the expected
 * scale, origin and visible part for each size, and one parameterised test compares them with the
 * computed fit and checks that the screen stays centred on the canvas. A last test confirms that
 * the runtime uses the same fit and works it out again after a resize.
 */
#include "engine/screen_fit.h"
#include "engine_fixture.h"

namespace engine_tests {
namespace {

// The origin is the screen's top-left corner in canvas units. It is negative where the screen
// reaches beyond the canvas and positive where the canvas is cut. The visible size counts canvas
// only, so it does not exceed 512 by 384.
struct FitCase {
    int width, height;
    bool fitMode;
    double pixelsPerUnit, originX, originY, visibleWidth, visibleHeight;
};

// GoogleTest finds this by its name and uses it to show the size in a failure message.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class ScreenFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitTest, CanvasFillsLandscapeScreensUpTo3To2AndFitsEveryOtherShapeWhole) {
    const FitCase& c = GetParam();
    engine::ScreenFit fit = engine::fitCanvas(c.width, c.height);
    EXPECT_EQ(fit.fitMode, c.fitMode);
    EXPECT_NEAR(fit.pixelsPerUnit, c.pixelsPerUnit, 1e-9);
    EXPECT_NEAR(fit.originX, c.originX, 0.01);
    EXPECT_NEAR(fit.originY, c.originY, 0.01);
    EXPECT_NEAR(fit.visibleWidth, c.visibleWidth, 0.01);
    EXPECT_NEAR(fit.visibleHeight, c.visibleHeight, 0.01);
    // The screen's size in units times the scale must give back the pixels, margins included.
    EXPECT_NEAR(fit.screenWidth * fit.pixelsPerUnit, c.width, 1e-6);
    EXPECT_NEAR(fit.screenHeight * fit.pixelsPerUnit, c.height, 1e-6);
    // The screen is centred on the canvas.
    EXPECT_NEAR(fit.originX + fit.screenWidth / 2, 256, 1e-9);
    EXPECT_NEAR(fit.originY + fit.screenHeight / 2, 192, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest,
                         ::testing::Values(FitCase{1920, 1080, true, 2.8125, -85.33, 0, 512, 384},
                                           FitCase{1280, 720, true, 1.875, -85.33, 0, 512, 384},
                                           FitCase{1280, 800, true, 800.0 / 384, -51.2, 0, 512, 384},
                                           FitCase{1536, 1024, false, 3, 0, 21.33, 512, 341.33},
                                           FitCase{1024, 768, false, 2, 0, 0, 512, 384},
                                           FitCase{512, 384, false, 1, 0, 0, 512, 384},
                                           FitCase{1440, 1080, false, 2.8125, 0, 0, 512, 384},
                                           // Narrower than the canvas, or portrait: nothing of the canvas is cut off.
                                           FitCase{1280, 1024, true, 2.5, 0, -12.8, 512, 384},
                                           FitCase{768, 1024, true, 1.5, 0, -149.33, 512, 384},
                                           FitCase{600, 800, true, 600.0 / 512, 0, -149.33, 512, 384},
                                           FitCase{1080, 1920, true, 1080.0 / 512, 0, -263.11, 512, 384}));

class RuntimeScreenTest : public EngineTest {
protected:
    RuntimeScreenTest() : EngineTest(1920, 1080) {}
};

TEST_F(RuntimeScreenTest, RuntimeFitsItsScreenAndRefitsOnResize) {
    EXPECT_TRUE(rt().fit().fitMode);
    EXPECT_NEAR(rt().fit().originX, -85.33, 0.01);
    // The new size falls on the other side of the 3 to 2 limit, so both the mode and the origin
    // must change.
    rt().setScreenSize(1536, 1024);
    EXPECT_FALSE(rt().fit().fitMode);
    EXPECT_NEAR(rt().fit().originY, 21.33, 0.01);
}

}  // namespace
}  // namespace engine_tests
