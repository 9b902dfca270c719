/*
 * Checks a drawn screen against a stored PNG, or replaces the PNG when a rewrite is asked for.
 * Both matchesReference overloads lead to matchesReferenceFile, which reads the reference,
 * compares sizes first and hands equal-sized pictures to comparePictures. The verdict rests on the
 * share of pixels beyond the per-channel tolerance; a mismatch leaves pictures in the output
 * folder and names them in its message.
 */
#include "support/reference_image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <sstream>

namespace testing_support {

namespace {

// The int result matters to the caller: subtracting two unsigned channels would wrap, while 0x10 -
// 0x20 here gives -16 for std::abs.
int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

// Alpha (shift 24) counts like the colours, and the worst channel decides: 0xff102030 against
// 0xff152027 gives 9.
int largestChannelDifference(std::uint32_t a, std::uint32_t b) {
    int largest = 0;
    for (int shift : {0, 8, 16, 24}) largest = std::max(largest, std::abs(channel(a, shift) - channel(b, shift)));
    return largest;
}

// Dividing the sum of the three colour channels by 9 rather than 3 gives a third of their mean, so
// white (765 / 9) becomes a grey of 85 and the red marks stand out.
std::uint32_t dimmed(std::uint32_t pixel) {
    auto grey = static_cast<std::uint32_t>((channel(pixel, 16) + channel(pixel, 8) + channel(pixel, 0)) / 9);
    return 0xff000000u | (grey << 16) | (grey << 8) | grey;
}

std::string percent(double share) {
    std::ostringstream text;
    // Three significant digits, not three decimals: a share of 0.012345 becomes 1.23%.
    text << std::setprecision(3) << share * 100 << '%';
    return text.str();
}

// Exactly 1 turns rewriting on; an unset variable, 0 or true leaves it off.
bool rewriteRequested() {
    const char* value = std::getenv("HAYLOFT_UPDATE_REFERENCES");
    return value && std::strcmp(value, "1") == 0;
}

}  // namespace

PictureComparison comparePictures(const engine::Picture& actual, const engine::Picture& expected, int perChannel) {
    PictureComparison result;
    // The copy gives the difference picture its size; the loop then overwrites each pixel.
    result.difference = actual;
    for (std::size_t i = 0; i < actual.argb.size(); ++i) {
        int difference = largestChannelDifference(actual.argb[i], expected.argb[i]);
        result.largest = std::max(result.largest, difference);
        // A difference equal to the tolerance still passes: with perChannel 8, a difference of 8
        // is equal and 9 counts.
        bool differs = difference > perChannel;
        if (differs) ++result.differing;
        result.difference.argb[i] = differs ? 0xffff0000u : dimmed(actual.argb[i]);
    }
    return result;
}

::testing::AssertionResult matchesReferenceFile(const engine::Picture& actual, const std::filesystem::path& reference,
                                                const std::filesystem::path& outputDir, PictureTolerance tolerance,
                                                bool rewrite) {
    if (rewrite) {
        std::filesystem::create_directories(reference.parent_path());
        if (!engine::writePng(actual, reference)) return ::testing::AssertionFailure() << "cannot write " << reference;
        std::cout << "rewrote the reference " << reference.string() << '\n';
        return ::testing::AssertionSuccess();
    }
    std::filesystem::create_directories(outputDir);
    std::string stem = reference.stem().string();
    auto actualFile = outputDir / (stem + ".actual.png");
    auto differenceFile = outputDir / (stem + ".diff.png");
    auto expected = engine::readPng(reference);
    // Sizes must agree before comparePictures runs, since it indexes expected by the pixel count
    // of actual.
    if (!expected || expected->width != actual.width || expected->height != actual.height) {
        engine::writePng(actual, actualFile);
        auto failure = ::testing::AssertionFailure();
        if (!expected) {
            failure << "no reference picture " << reference.string();
        } else {
            failure << "the reference " << reference.string() << " is " << expected->width << "x" << expected->height
                    << ", the screen " << actual.width << "x" << actual.height;
        }
        return failure << "; the screen is in " << actualFile.string()
                       << " (HAYLOFT_UPDATE_REFERENCES=1 rewrites the references)";
    }
    auto comparison = comparePictures(actual, *expected, tolerance.perChannel);
    double share = static_cast<double>(comparison.differing) / static_cast<double>(actual.argb.size());
    // With the default share of 0.002, a 512 x 384 screen (196608 pixels) passes with 393
    // differing pixels and fails with 394.
    if (share <= tolerance.differingShare) return ::testing::AssertionSuccess();
    engine::writePng(actual, actualFile);
    engine::writePng(comparison.difference, differenceFile);
    return ::testing::AssertionFailure()
           << comparison.differing << " pixels (" << percent(share) << ", allowed " << percent(tolerance.differingShare)
           << ") differ from " << reference.string() << " by more than " << tolerance.perChannel << " (at most "
           << comparison.largest << "); the screen is in " << actualFile.string() << ", the difference in "
           << differenceFile.string();
}

::testing::AssertionResult matchesReference(Scenario& scenario, const std::string& name, PictureTolerance tolerance) {
    auto actual = scenario.picture();
    if (!actual) return ::testing::AssertionFailure() << "the screen cannot be drawn";
    return matchesReference(*actual, name, tolerance);
}

::testing::AssertionResult matchesReference(const engine::Picture& picture, const std::string& name, PictureTolerance tolerance) {
    return matchesReferenceFile(picture, std::filesystem::path(HAYLOFT_TEST_DIR) / "reference" / (name + ".png"),
                                HAYLOFT_TEST_OUTPUT_DIR, tolerance, rewriteRequested());
}

}  // namespace testing_support
