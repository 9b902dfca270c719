#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine_fixture.h"

namespace engine_tests {
namespace {

namespace fs = std::filesystem;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int pixelSize = 32;
// A private-use character: no font has it, so it is drawn as the game font's box.
const std::string noGlyph = "\xEE\x80\x80";

// The game's font with the fallback as the game registers them, and the fallback also under a name of its
// own, so that a line can be drawn in it alone.
class TextFallbackTest : public EngineTest {
protected:
    TextFallbackTest() {
        fs::create_directories(resources.path() / "fonts");
        for (const char* file : {"BigSky.ttf", "DejaVuSans-Bold.ttf"}) {
            fs::path font = fs::path(HAYLOFT_RESOURCE_DIR) / "fonts" / file;
            if (fs::exists(font)) fs::copy_file(font, resources.path() / "fonts" / file);
        }
        rt().registerFont("Big Sky", "fonts/BigSky.ttf");
        rt().registerFont("Fallback alone", "fonts/DejaVuSans-Bold.ttf");
        rt().registerFallbackFont("fonts/DejaVuSans-Bold.ttf");
    }
    void SetUp() override {
        for (const char* file : {"BigSky.ttf", "DejaVuSans-Bold.ttf"}) {
            ASSERT_TRUE(fs::exists(resources.path() / "fonts" / file)) << "the build copies " << file << " to resources/fonts";
        }
    }

    Surface draw(const std::string& font, const std::string& line) {
        return Surface(rt().fonts().renderLine(font, pixelSize, line), SDL_FreeSurface);
    }
    Surface drawInGameFont(const std::string& line) { return draw("Big Sky", line); }
};

// How much ink each pixel holds, row by row.
std::vector<Uint8> inkOf(SDL_Surface* s) {
    Surface argb(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    std::vector<Uint8> ink;
    for (int y = 0; y < argb->h; ++y) {
        for (int x = 0; x < argb->w; ++x) ink.push_back(static_cast<Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x] >> 24);
    }
    return ink;
}

// The ink inside the smallest box that holds it all, so that two drawings of the same letters compare
// equal wherever their lines place them.
std::vector<Uint8> inkInItsBox(SDL_Surface* s) {
    const auto ink = inkOf(s);
    int left = s->w, right = -1, top = s->h, bottom = -1;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            if (ink[static_cast<std::size_t>(y * s->w + x)] == 0) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    std::vector<Uint8> box{static_cast<Uint8>(right - left)};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) box.push_back(ink[static_cast<std::size_t>(y * s->w + x)]);
    }
    return box;
}

bool sameLetters(SDL_Surface* a, SDL_Surface* b) { return a && b && inkInItsBox(a) == inkInItsBox(b); }

// The lowest row with ink between two columns: the baseline of letters that do not descend.
int lowestInk(SDL_Surface* s, int fromX, int toX) {
    const auto ink = inkOf(s);
    for (int y = s->h - 1; y >= 0; --y) {
        for (int x = fromX; x < toX; ++x) {
            if (ink[static_cast<std::size_t>(y * s->w + x)] > 128) return y;
        }
    }
    return -1;
}

std::string repeated(const std::string& character, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += character;
    return text;
}

// Every name shows its own letters, never the box of a missing glyph: letters the game's font has are drawn
// in it, the others exactly as the fallback draws them.
TEST_F(TextFallbackTest, NamesInOtherScriptsAreDrawnWithTheirLetters) {
    struct Case {
        std::string name;
        std::size_t letters;
        bool inFallback;  // the game's font lacks its letters
    };
    const std::vector<Case> cases{
        {"Νίκος", 5, true}, {"Արամ", 4, true}, {"ნინო", 4, true}, {"דני", 3, true},
        {"Зоя", 3, false},  {"Ünal", 4, false}, {"Ngọc", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Surface drawn = drawInGameFont(c.name);
        ASSERT_TRUE(drawn);
        EXPECT_FALSE(sameLetters(drawn.get(), drawInGameFont(repeated(noGlyph, c.letters)).get())) << "drawn as boxes";
        EXPECT_EQ(sameLetters(drawn.get(), draw("Fallback alone", c.name).get()), c.inFallback);
        EXPECT_EQ(rt().fonts().runs("Big Sky", pixelSize, c.name).size(), 1u) << "a name in one script is one run";
    }
    EXPECT_EQ(logCount("font"), 0);
}

// A line that mixes scripts is measured by the same runs it is drawn in, wraps within its width, and sets
// its runs on one baseline.
TEST_F(TextFallbackTest, AMixedLineMeasuresAsItDrawsOnOneBaseline) {
    auto& fonts = rt().fonts();
    for (const std::string line : {"Anna Νίκος", "Зоя und Νίκος", "Νί Ben Արամ Zoë", "Ngọc"}) {
        SCOPED_TRACE(line);
        Surface drawn = drawInGameFont(line);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->w, fonts.linePixels("Big Sky", pixelSize, line));
        EXPECT_DOUBLE_EQ(fonts.lineWidth("Big Sky", pixelSize, line), drawn->w);
    }

    const std::string words = "Anna Νίκος Зоя Արամ Ben Ελένη Ünal ნინო";
    auto text = rt().newText(stage(), words, "Big Sky", pixelSize, 150);
    const auto& lines = text->layout().lines;
    ASSERT_GE(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_LE(drawInGameFont(line)->w, 150) << line;

    // "nun" and "νιν" have no descenders: their ink ends on the baseline, in one line or in two.
    const std::string latin = "nun ";
    Surface mixed = drawInGameFont(latin + "νιν");
    const int latinWidth = fonts.linePixels("Big Sky", pixelSize, latin);
    ASSERT_EQ(fonts.runs("Big Sky", pixelSize, latin + "νιν").size(), 2u);
    const int baseline = lowestInk(mixed.get(), 0, latinWidth);
    EXPECT_NEAR(lowestInk(mixed.get(), latinWidth, mixed->w), baseline, 1);
    Surface greek = drawInGameFont("νιν");
    EXPECT_NEAR(lowestInk(greek.get(), 0, greek->w), baseline, 1);
}

// A mark after a letter stays in the letter's font; a character neither font has stays in the game's font.
TEST_F(TextFallbackTest, RunsKeepMarksWithTheirLettersAndMissingCharactersInTheGameFont) {
    auto& fonts = rt().fonts();
    const std::string combined = "No\xCC\x81";  // "Nó" with a combining acute accent
    EXPECT_EQ(fonts.runs("Big Sky", pixelSize, combined).size(), 1u);
    auto runs = fonts.runs("Big Sky", pixelSize, "Li " + noGlyph + " Νι");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "Li " + noGlyph + " ");
    EXPECT_EQ(runs[1].text, "Νι");
    EXPECT_NE(runs[0].font, runs[1].font);
}

}  // namespace
}  // namespace engine_tests
