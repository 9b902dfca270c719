#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/picture_file.h"
#include "support/scenario.h"

namespace testing_support {

struct PictureTolerance {
    int perChannel = 8;           // a pixel whose channels (0..255) all differ by at most this counts as equal
    double differingShare = 0.002;  // the share of pixels that may differ by more
};

struct PictureComparison {
    std::size_t differing = 0;  // pixels beyond the per-channel tolerance
    int largest = 0;            // the largest channel difference anywhere
    engine::Picture difference;  // the actual picture dimmed, with the differing pixels in red
};

// Both pictures must have the same size.
PictureComparison comparePictures(const engine::Picture& actual, const engine::Picture& expected, int perChannel);

// Compares a picture with a stored reference. On a mismatch, or with no reference, the actual picture
// (and the difference, when the sizes match) are written to outputDir and named in the failure. With
// rewrite set the reference is replaced by the picture and the check passes.
::testing::AssertionResult matchesReferenceFile(const engine::Picture& actual, const std::filesystem::path& reference,
                                                const std::filesystem::path& outputDir, PictureTolerance tolerance,
                                                bool rewrite);

// The scenario's screen now against tests/reference/NAME.png, failing pictures written beside the build's
// test output. HAYLOFT_UPDATE_REFERENCES=1 in the environment rewrites the references instead.
::testing::AssertionResult matchesReference(Scenario& scenario, const std::string& name, PictureTolerance tolerance = {});
// A picture the test put together against tests/reference/NAME.png, as above.
::testing::AssertionResult matchesReference(const engine::Picture& picture, const std::string& name, PictureTolerance tolerance = {});

}  // namespace testing_support
