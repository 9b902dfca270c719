#include <gtest/gtest.h>

#include <cmath>

#include "engine/fonts.h"
#include "level/text_objects.h"
#include "support/scenario.h"

namespace {

// The columns of the screen where the text's dark ink shows on white, in pixels.
int inkWidth(const engine::Picture& screen, int top, int bottom) {
    int left = screen.width, right = -1;
    for (int y = std::max(0, top); y < std::min(screen.height, bottom); ++y) {
        for (int x = 0; x < screen.width; ++x) {
            if ((screen.at(x, y) & 0xFF) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right < left ? 0 : right - left + 1;
}

class TextAtAScreensPixelSize : public ::testing::TestWithParam<engine::TextAlign> {};

// A line is laid out at its size in canvas units; at 800 x 600 a size of 12 is drawn at 19 pixels, where the
// font sets it wider than the layout. The whole line shows all the same, however it is aligned.
TEST_P(TextAtAScreensPixelSize, ShowsTheWholeLine) {
    testing_support::ScenarioOptions options;
    options.pixelWidth = 800;
    options.pixelHeight = 600;
    testing_support::Scenario scenario(options);
    scenario.stepMs(1000);
    auto& rt = scenario.rt();
    auto white = rt.newRect(rt.stage(), 256, 192, 2000, 2000);
    white->tint = engine::Color::fromRgb255(255, 255, 255);
    const std::string line = "Last played 2023-11-14 19:30";
    auto text = rt.newText(rt.stage(), line, level::fontName(scenario.game()), 12);
    text->align = GetParam();
    text->x = 256;
    text->y = 192;
    text->tint = engine::Color::fromRgb255(0, 0, 0);
    auto screen = scenario.picture();
    ASSERT_TRUE(screen);

    const double pixelsPerUnit = rt.fit().pixelsPerUnit;
    const int pixelSize = static_cast<int>(std::lround(12 * pixelsPerUnit));
    const double setWidth = rt.fonts().lineWidth(text->font(), pixelSize, line);
    const engine::Bounds box = text->contentBounds();
    const double top = (box.yMin - rt.fit().originY) * pixelsPerUnit, bottom = (box.yMax - rt.fit().originY) * pixelsPerUnit;
    EXPECT_GE(inkWidth(*screen, static_cast<int>(top), static_cast<int>(bottom) + 1), setWidth - 3)
        << "the font sets the line " << setWidth << " pixels wide; the layout gives it " << box.width() * pixelsPerUnit;
}

INSTANTIATE_TEST_SUITE_P(Aligned, TextAtAScreensPixelSize,
                         ::testing::Values(engine::TextAlign::left, engine::TextAlign::center, engine::TextAlign::right));

}  // namespace
