#include "engine/edge_feather.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine_tests {
namespace {

constexpr std::uint32_t clear = 0x00ffffff;  // white, wholly transparent
constexpr std::uint32_t faint = 0x01000000;  // black, barely showing

// A picture of clear pixels with one faint pixel at (x, y).
std::vector<std::uint32_t> onePixelShowing(int width, int height, int x, int y) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), clear);
    pixels[static_cast<std::size_t>(y * width + x)] = faint;
    return pixels;
}

TEST(EdgeFeather, MarginsAreTheNearestShowingPixelToEitherSide) {
    struct Case {
        int x, y;
        std::array<int, 2> margins;
    };
    for (Case c : {Case{0, 0, {0, 0}}, Case{3, 2, {3, 2}}, Case{8, 5, {1, 0}}, Case{5, 3, {4, 2}}}) {
        auto pixels = onePixelShowing(10, 6, c.x, c.y);
        EXPECT_EQ(engine::transparentMargins(pixels.data(), 10, 6, 10), c.margins) << c.x << "," << c.y;
    }
    std::vector<std::uint32_t> nothing(60, clear);
    EXPECT_EQ(engine::transparentMargins(nothing.data(), 10, 6, 10), (std::array<int, 2>{10, 6}));
}

TEST(EdgeFeather, MarginsReadRowsByPitchNotWidth) {
    // Two columns of padding past each row's end hold a showing pixel that is not part of the picture.
    std::vector<std::uint32_t> pixels(6 * 8, clear);
    for (int y = 0; y < 6; ++y) pixels[static_cast<std::size_t>(y * 8 + 7)] = faint;
    pixels[static_cast<std::size_t>(2 * 8 + 2)] = faint;
    EXPECT_EQ(engine::transparentMargins(pixels.data(), 6, 6, 8), (std::array<int, 2>{2, 2}));
}

TEST(EdgeFeather, ARimIsLeftOutOnlyWhereTheMarginIsDeeperThanItReaches) {
    struct Case {
        int clearTexels, sizeTexels;
        double sizePixels;
        bool hides;
    };
    for (Case c : {Case{2, 100, 100, true},     // a texel a pixel: half a texel plus filtering
                   Case{1, 100, 100, false},
                   Case{3, 200, 50, true},      // four texels a pixel: the rim reaches two in
                   Case{2, 200, 50, false},
                   Case{0, 100, 400, false},    // an edge that shows always keeps its rim
                   Case{50, 100, 0.5, false},   // thinner than a pixel
                   Case{5, 0, 100, false}}) {
        EXPECT_EQ(engine::marginHidesRim(c.clearTexels, c.sizeTexels, c.sizePixels), c.hides)
            << c.clearTexels << " of " << c.sizeTexels << " texels over " << c.sizePixels << " pixels";
    }
}

TEST(EdgeFeather, TrimmingLeavesJustEnoughMarginToHideTheRim) {
    struct Case {
        int clearTexels, sizeTexels;
        double sizePixels;
        int trimmed;
    };
    for (Case c : {Case{20, 100, 100, 18},   // the rim and filtering reach one and a half texels: keep two
                   Case{20, 200, 50, 17},    // four texels a pixel: keep three
                   Case{2, 100, 100, 0},
                   Case{0, 100, 100, 0},
                   Case{20, 100, 0.5, 0}}) {
        int trimmed = engine::trimmableTexels(c.clearTexels, c.sizeTexels, c.sizePixels);
        EXPECT_EQ(trimmed, c.trimmed) << c.clearTexels << " of " << c.sizeTexels << " over " << c.sizePixels;
        if (trimmed > 0) {
            double pixelsLeft = c.sizePixels * (c.sizeTexels - 2 * trimmed) / c.sizeTexels;
            EXPECT_TRUE(engine::marginHidesRim(c.clearTexels - trimmed, c.sizeTexels - 2 * trimmed, pixelsLeft));
        }
    }
}

}  // namespace
}  // namespace engine_tests
