/*
 * Pins two size calculations with tables of cases: the largest window between 4:3 and 16:9 that
 * fits an area, and the even shrinking of a size that is too large. Rows are compared exactly, so
 * the rounding to whole pixels is pinned along with the choice of the deciding side.
 */
#include <gtest/gtest.h>

#include "engine/window_size.h"

namespace {

using engine::largestWindowWithin;
using engine::WindowSize;

TEST(WindowSize, LargestBetweenFourThreeAndSixteenNineThatFits) {
    struct Case {
        int areaWidth, areaHeight;
        WindowSize expected;
    };
    // Widths round down: a height of 1040 at 16:9 gives 1848.9, so 1848.
    for (const Case& c : {
             Case{1920, 1080, {1920, 1080}},  // exactly 16:9
             Case{1920, 1040, {1848, 1040}},  // a taskbar below: wider than 16:9, the height decides
             Case{2560, 1080, {1920, 1080}},  // ultra-wide
             Case{1366, 738, {1312, 738}},
             Case{1600, 1200, {1600, 1200}},  // exactly 4:3
             Case{1280, 1024, {1280, 960}},   // 5:4: narrower than 4:3, the width decides
             Case{1080, 1920, {1080, 810}},   // a portrait screen
             Case{1500, 1000, {1500, 1000}},  // 3:2 lies between
             Case{0, -5, {1, 1}},
         }) {
        WindowSize size = largestWindowWithin(c.areaWidth, c.areaHeight);
        EXPECT_EQ(size, c.expected) << c.areaWidth << "x" << c.areaHeight << " gives " << size.width << "x" << size.height;
        // The limit is raised to 1 because an empty or negative area, such as 0 by -5, still
        // yields a 1x1 window.
        EXPECT_LE(size.width, std::max(1, c.areaWidth));
        EXPECT_LE(size.height, std::max(1, c.areaHeight));
    }
}

TEST(WindowSize, ASizeTooLargeShrinksEvenlyUntilItFits) {
    struct Case {
        WindowSize asked;
        int maxWidth, maxHeight;
        WindowSize expected;
    };
    // One factor serves both sides: 16384 into 1024 is a sixteenth, so a height of 64 becomes 4.
    for (const Case& c : {
             Case{{16384, 16384}, 1280, 1024, {1024, 1024}},  // the height decides
             Case{{16384, 4096}, 8192, 8192, {8192, 2048}},   // the width decides
             Case{{1280, 720}, 1280, 1024, {1280, 720}},      // fits: unchanged
             Case{{1280, 720}, 1280, 720, {1280, 720}},       // exactly the area
             Case{{64, 16384}, 8192, 8192, {32, 8192}},
             Case{{16384, 64}, 1024, 768, {1024, 4}},
         }) {
        WindowSize size = engine::shrunkToFit(c.asked, c.maxWidth, c.maxHeight);
        EXPECT_EQ(size, c.expected) << c.asked.width << "x" << c.asked.height << " gives " << size.width << "x" << size.height;
    }
}

}  // namespace
