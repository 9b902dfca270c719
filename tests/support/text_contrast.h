#pragma once

#include <string>
#include <vector>

#include "support/scenario.h"

namespace testing_support {

// How one shown text reads against what is drawn behind it, measured on the rendered screen.
struct TextReading {
    const engine::DisplayObject* object = nullptr;
    std::string text;  // what it says, or the digit's picture
    engine::Bounds bounds;  // canvas units
    engine::Bounds ink;     // canvas units: the pixels it visibly changes
    double size = 0;        // a text's font size as drawn, in canvas units (0 for a digit picture)
    double contrast = 0;    // the luminance ratio (1 to 21) that most of its ink keeps against its background
    bool inked = false;     // some pixels of the screen change when the text is hidden
};

// The luminance contrast ratio of two 0xAARRGGBB colours (alpha ignored), 1 to 21.
double contrastRatio(std::uint32_t a, std::uint32_t b);

// Every text (and every digit of a number card) shown on the screen now, the screen drawn once with the texts and once without them: a
// text's ink is the pixels in its bounds that change most, its background the same pixels without it.
std::vector<TextReading> readShownTexts(Scenario& scenario);

}  // namespace testing_support
