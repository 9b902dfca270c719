/*
 * Tests the comparison by changing one pixel of a plain grey picture and following it through the
 * count, the largest difference, the marked picture and the failure message. The tests that need
 * files keep them in a TempDir of their own, apart from the stored references.
 */
#include <gtest/gtest.h>

#include "support/reference_image.h"
#include "support/temp_dir.h"

namespace {

using engine::Picture;
using testing_support::PictureTolerance;
using testing_support::matchesReferenceFile;

Picture grey(int width, int height) { return Picture{width, height, std::vector<std::uint32_t>(width * height, 0xff808080u)}; }

// One changed pixel and what comparePictures must report for it at a tolerance of 8.
struct PixelCase {
    const char* what;
    std::uint32_t changedTo;
    std::size_t differing;
    int largest;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const PixelCase& pixel, std::ostream* out) { *out << pixel.what; }

// Shares its name with the result struct in testing_support, so that struct is not among the using
// declarations above.
class PictureComparison : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PictureComparison, CountsPixelsBeyondThePerChannelTolerance) {
    Picture expected = grey(4, 3);
    Picture actual = expected;
    // Index 5 in a picture 4 wide is x 1, y 1 (5 = 1 * 4 + 1), the point looked up in the
    // difference below.
    actual.argb[5] = GetParam().changedTo;
    auto comparison = testing_support::comparePictures(actual, expected, 8);
    EXPECT_EQ(comparison.differing, GetParam().differing);
    EXPECT_EQ(comparison.largest, GetParam().largest);
    EXPECT_EQ(comparison.difference.at(1, 1) == 0xffff0000u, GetParam().differing == 1);
}

// The cases stand on both sides of the limit: 0x88 - 0x80 = 8 still counts as equal, 0x89 - 0x80 =
// 9 does not, and alpha 0xff - 0x80 = 127 shows that opacity counts.
INSTANTIATE_TEST_SUITE_P(Pixels, PictureComparison,
                         ::testing::Values(PixelCase{"same", 0xff808080u, 0, 0}, PixelCase{"within", 0xff888078u, 0, 8},
                                           PixelCase{"red beyond", 0xff898080u, 1, 9},
                                           PixelCase{"alpha beyond", 0x80808080u, 1, 127}),
                         [](const auto& info) {
                             // GoogleTest wants letters, digits and underscores in these names, so
                             // "red beyond" becomes "redbeyond".
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

TEST(ReferencePicture, AMismatchWritesTheScreenAndTheDifferenceAndNamesThem) {
    testing_support::TempDir folder;
    Picture reference = grey(10, 10);
    ASSERT_TRUE(engine::writePng(reference, folder.path() / "screen.png"));
    Picture actual = reference;
    actual.argb[42] = 0xff000000u;

    // One pixel of 100 is a share of 0.01, which the limit of 0.01 lets pass with nothing written;
    // 0.005 below does not.
    EXPECT_TRUE(matchesReferenceFile(actual, folder.path() / "screen.png", folder.path() / "out", {8, 0.01}, false));
    EXPECT_FALSE(folder.exists("out/screen.actual.png"));
    auto result = matchesReferenceFile(actual, folder.path() / "screen.png", folder.path() / "out", {8, 0.005}, false);
    ASSERT_FALSE(result);
    std::string message = result.message();
    EXPECT_NE(message.find("1 pixels"), std::string::npos) << message;
    EXPECT_NE(message.find((folder.path() / "out" / "screen.actual.png").string()), std::string::npos) << message;
    EXPECT_NE(message.find((folder.path() / "out" / "screen.diff.png").string()), std::string::npos) << message;
    auto written = engine::readPng(folder.path() / "out" / "screen.actual.png");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->argb, actual.argb);
    auto difference = engine::readPng(folder.path() / "out" / "screen.diff.png");
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->at(2, 4), 0xffff0000u);
    EXPECT_NE(difference->at(3, 4), 0xffff0000u);
}

TEST(ReferencePicture, AMissingOrMisfitReferenceFailsAndRewritingMakesOne) {
    testing_support::TempDir folder;
    auto reference = folder.path() / "refs" / "new.png";
    Picture actual = grey(6, 4);
    auto missing = matchesReferenceFile(actual, reference, folder.path() / "out", {}, false);
    ASSERT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("no reference picture"), std::string::npos);
    EXPECT_TRUE(folder.exists("out/new.actual.png"));

    EXPECT_TRUE(matchesReferenceFile(actual, reference, folder.path() / "out", {}, true));
    EXPECT_TRUE(matchesReferenceFile(actual, reference, folder.path() / "out", {0, 0}, false));
    // Both pictures hold 24 pixels, so only a check of width and height tells them apart.
    auto misfit = matchesReferenceFile(grey(4, 6), reference, folder.path() / "out", {}, false);
    ASSERT_FALSE(misfit);
    EXPECT_NE(std::string(misfit.message()).find("is 6x4, the screen 4x6"), std::string::npos) << misfit.message();
}

}  // namespace
