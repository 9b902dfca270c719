#include <gtest/gtest.h>

#include "app/session.h"
#include "engine/picture_file.h"

namespace {

// The question band lies across the whole window: white, fading to nothing at its top and bottom, so it
// draws no line through the scenery.
TEST(QuestionBand, IsWhiteWithSoftEdgesAndNoLine) {
    for (const char* file : {"Images/UI/messageBG.png", "Images/UI/messageBG@2x.png"}) {
        SCOPED_TRACE(file);
        auto band = engine::readPng(app::defaultResourceDir() / file);
        ASSERT_TRUE(band);
        const int x = band->width / 2;
        const auto alpha = [&](int y) { return static_cast<int>(band->at(x, y) >> 24); };
        EXPECT_LE(alpha(0), 8);
        EXPECT_LE(alpha(band->height - 1), 8);
        for (int y = 0; y < band->height; ++y) {
            std::uint32_t pixel = band->at(x, y);
            if ((pixel >> 24) > 8) {
                EXPECT_EQ(pixel & 0xFFFFFF, 0xFFFFFFu) << "row " << y << " is not white";
            }
            if (y > 0 && y <= band->height / 2) {
                EXPECT_GE(alpha(y) + 2, alpha(y - 1)) << "row " << y << " dips";
            }
            if (y >= band->height / 2 && y + 1 < band->height) {
                EXPECT_GE(alpha(y) + 2, alpha(y + 1)) << "row " << y << " dips";
            }
        }
    }
}

}  // namespace
