#include "support/text_contrast.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace testing_support {

namespace {

double channelLight(std::uint32_t value) {
    double c = static_cast<double>(value & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t argb) {
    return 0.2126 * channelLight(argb >> 16) + 0.7152 * channelLight(argb >> 8) + 0.0722 * channelLight(argb);
}

int channelDifference(std::uint32_t a, std::uint32_t b) {
    int largest = 0;
    for (int shift : {0, 8, 16}) largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return largest;
}

// The texts, and the digit pictures that the number cards spell their numbers with.
struct Shown {
    std::shared_ptr<engine::DisplayObject> object;
    std::string says;
    double size = 0;  // the font size, for a text
};

constexpr int visibleChange = 16;  // of 255 in a colour channel

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void collectTexts(const std::shared_ptr<engine::DisplayObject>& object, std::vector<Shown>& found) {
    if (!object->isShownOnScreen()) return;
    if (auto text = std::dynamic_pointer_cast<engine::Text>(object)) {
        if (!text->text().empty()) found.push_back({text, text->text(), text->fontSize()});
        return;
    }
    if (auto image = std::dynamic_pointer_cast<engine::Image>(object)) {
        if (endsWith(image->path(), "Digit.png")) found.push_back({image, image->path(), 0});
        return;
    }
    if (const auto* group = object->asGroup()) {
        for (const auto& child : group->children()) collectTexts(child, found);
    }
}

// The pixels of the screen that the text's bounds cover, clipped to the screen.
struct PixelBox {
    int x0, y0, x1, y1;
};

PixelBox pixelBox(const engine::ScreenFit& fit, const engine::Bounds& b, const engine::Picture& picture) {
    const auto px = [&](double x) { return static_cast<int>(std::floor((x - fit.originX) * fit.pixelsPerUnit)); };
    const auto py = [&](double y) { return static_cast<int>(std::floor((y - fit.originY) * fit.pixelsPerUnit)); };
    return {std::clamp(px(b.xMin), 0, picture.width), std::clamp(py(b.yMin), 0, picture.height),
            std::clamp(px(b.xMax) + 1, 0, picture.width), std::clamp(py(b.yMax) + 1, 0, picture.height)};
}

// Of the pixels the text changes, the ones it covers nearly whole (not the soft rim of a letter): their
// contrast with the same pixels drawn without the text, at the 5th percentile so that a part of the text
// over a poor background counts. Its ink is every pixel it visibly changes.
TextReading readOne(const engine::Picture& with, const engine::Picture& without, PixelBox box, const engine::ScreenFit& fit) {
    TextReading reading;
    int strongest = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            int change = channelDifference(with.at(x, y), without.at(x, y));
            strongest = std::max(strongest, change);
            if (change < visibleChange) continue;
            reading.ink.include(engine::Point{fit.originX + x / fit.pixelsPerUnit, fit.originY + y / fit.pixelsPerUnit});
            reading.ink.include(engine::Point{fit.originX + (x + 1) / fit.pixelsPerUnit, fit.originY + (y + 1) / fit.pixelsPerUnit});
        }
    }
    reading.inked = strongest >= visibleChange;
    if (!reading.inked) return reading;
    std::vector<double> ratios;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            if (channelDifference(with.at(x, y), without.at(x, y)) * 4 >= strongest * 3)
                ratios.push_back(contrastRatio(with.at(x, y), without.at(x, y)));
        }
    }
    std::sort(ratios.begin(), ratios.end());
    reading.contrast = ratios[ratios.size() / 20];
    return reading;
}

bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return !a.empty && !b.empty && a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// The screen without this one text: a text whose box reaches into another's is taken away alone, so
// that its neighbour's ink is not counted as its own.
std::optional<engine::Picture> pictureWithout(Scenario& scenario, const Shown& text, const std::vector<Shown>& all,
                                              const std::optional<engine::Picture>& withoutAny) {
    bool crowded = false;
    for (const auto& other : all) {
        if (other.object != text.object && overlap(other.object->contentBounds(), text.object->contentBounds())) crowded = true;
    }
    if (!crowded) return withoutAny;
    text.object->isVisible = false;
    auto picture = scenario.picture();
    text.object->isVisible = true;
    return picture;
}

}  // namespace

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<TextReading> readShownTexts(Scenario& scenario) {
    std::vector<Shown> texts;
    collectTexts(scenario.rt().stage().shared_from_this(), texts);
    std::vector<TextReading> readings;
    auto with = scenario.picture();
    for (const auto& text : texts) text.object->isVisible = false;
    auto without = scenario.picture();
    for (const auto& text : texts) text.object->isVisible = true;
    if (!with || !without) return readings;
    for (const auto& text : texts) {
        auto alone = pictureWithout(scenario, text, texts, without);
        if (!alone) continue;
        engine::Bounds bounds = text.object->contentBounds();
        TextReading reading = readOne(*with, *alone, pixelBox(scenario.rt().fit(), bounds, *with), scenario.rt().fit());
        reading.object = text.object.get();
        reading.text = text.says;
        reading.bounds = bounds;
        if (text.object->height() > 0) reading.size = text.size * bounds.height() / text.object->height();
        readings.push_back(reading);
    }
    return readings;
}

}  // namespace testing_support
