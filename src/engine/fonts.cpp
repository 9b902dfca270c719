/*
 * Opens fonts on demand and uses them to measure and draw single lines of text, switching to a
 * fallback font for characters the named one lacks. Names resolve to resource paths in open, and
 * openFile keeps one font per path and pixel size until the library is destroyed. Both linePixels
 * and renderLine work from the cut that runs makes, so measured and drawn widths follow the same
 * choice of fonts. Layout calls take fractional sizes: they measure at the nearest whole pixel
 * size and scale the result back.
 */
#include "engine/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/utf8.h"

namespace engine {

namespace {
// Without a font file text is still laid out, with a rough average glyph width.
constexpr double fallbackCharWidth = 0.5;
constexpr double fallbackLineHeight = 1.25;

// A mark stays in the font of the letter it sits on, when that font has it, so that the two meet.
bool isCombiningMark(char32_t code) {
    return (code >= 0x300 && code <= 0x36F) || (code >= 0x1AB0 && code <= 0x1AFF) || (code >= 0x1DC0 && code <= 0x1DFF) ||
           (code >= 0x20D0 && code <= 0x20FF) || (code >= 0xFE20 && code <= 0xFE2F);
}

bool provides(TTF_Font* font, char32_t code) { return TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) != 0; }

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
}  // namespace

FontLibrary::FontLibrary(Files& files, Log& log) : files_(files), log_(log) {}

// The text library is started with the first font, so that a run that lays out no text never loads it.
bool FontLibrary::ready() {
    // Either outcome is kept, so a failed start is logged once and not tried again. A library
    // already started elsewhere, as by fontProblem, is used as it is.
    if (!ready_) {
        ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!*ready_) log_.print(std::string("text is not drawn: ") + TTF_GetError());
    }
    return *ready_;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_) {
        // Null entries stand for fonts that failed to open. Pointers handed out by open or held in
        // a TextRun are dead after this.
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* FontLibrary::open(const std::string& name, int pixelSize) {
    auto path = paths_.find(name);
    if (path != paths_.end()) return openFile(path->second, pixelSize);
    log_.warnOnce("font:" + name, "unknown font \"" + name + "\": its text is not drawn");
    return nullptr;
}

TTF_Font* FontLibrary::openFile(const std::string& resourcePath, int pixelSize) {
    // Clamping comes before the key is built, so sizes 0 and 1 share one entry.
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_pair(resourcePath, pixelSize);
    if (auto found = open_.find(key); found != open_.end()) return found->second;
    TTF_Font* font = nullptr;
    if (!files_.resourceExists(resourcePath)) {
        log_.warnOnce("font:" + resourcePath, "the font " + resourcePath + " is missing: text is not drawn; reinstalling the game mends it");
    } else if (ready()) {
        font = TTF_OpenFont(files_.resourceFile(resourcePath).c_str(), pixelSize);
        if (!font) {
            log_.warnOnce("font:" + resourcePath, "cannot open the font " + resourcePath + " (" + TTF_GetError() +
                                                      "): text is not drawn; reinstalling the game mends it");
        }
    }
    // A failure is stored as null too, so later calls return at the lookup without touching the
    // file again.
    open_[key] = font;
    return font;
}

// One pass over the characters; the fallback is opened only for a character the named font lacks.
std::vector<TextRun> FontLibrary::runs(const std::string& name, int pixelSize, const std::string& line) {
    TTF_Font* primary = open(name, pixelSize);
    if (!primary) return {};
    std::vector<TextRun> result;
    TTF_Font* current = primary;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size();) {
        const auto [code, length] = readUtf8(line, i);
        TTF_Font* font = current;
        // A mark after a letter set in the fallback stays there even if the named font also has
        // it. Every other character is chosen afresh, starting from the named font, so a line
        // returns to it as soon as it can.
        if (!isCombiningMark(code) || !provides(current, code)) {
            font = primary;
            // When neither font has the character, it stays with the named font.
            TTF_Font* fallback = provides(primary, code) || fallbackPath_.empty() ? nullptr : openFile(fallbackPath_, pixelSize);
            if (fallback && provides(fallback, code)) font = fallback;
        }
        if (font != current) {
            // If the very first character needs the fallback, i and start are both 0 and no empty
            // run is stored.
            if (i > start) result.push_back({current, line.substr(start, i - start)});
            start = i;
            current = font;
        }
        i += length;
    }
    // An empty line still gives one run with empty text, so an empty result means only that the
    // named font did not open.
    result.push_back({current, line.substr(start)});
    return result;
}

int FontLibrary::linePixels(const std::string& name, int pixelSize, const std::string& line) {
    int total = 0;
    for (const auto& run : runs(name, pixelSize, line)) {
        int width = 0, height = 0;
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &width, &height) == 0) total += width;
    }
    return total;
}

SDL_Surface* FontLibrary::renderLine(const std::string& name, int pixelSize, const std::string& line) {
    const SDL_Color white{255, 255, 255, 255};
    const auto pieces = runs(name, pixelSize, line);
    if (pieces.empty()) return nullptr;
    TTF_Font* primary = open(name, pixelSize);
    // Comparing pointers is enough, since the same path and size yield the same cached font.
    if (pieces.size() == 1 && pieces[0].font == primary) return TTF_RenderUTF8_Blended(primary, line.c_str(), white);
    // The baseline stays where the named font puts it, so that a line in the fallback alone stands level
    // with its neighbours.
    int ascent = TTF_FontAscent(primary);
    // With ascents of 20 for the named font and 24 for the fallback, the baseline lies at 24:
    // named runs start at y 4, fallback runs at y 0. Taking the maximum keeps y from going
    // negative.
    for (const auto& run : pieces) ascent = std::max(ascent, TTF_FontAscent(run.font));
    std::vector<SurfaceHandle> drawn;
    std::vector<SDL_Rect> places;
    int width = 0, height = 0;
    for (const auto& run : pieces) {
        int runWidth = 0, runHeight = 0;
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &runWidth, &runHeight) != 0) continue;
        SurfaceHandle surface(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white), SDL_FreeSurface);
        if (surface) {
            // Places and drawn grow together, so index k below pairs a surface with its position.
            places.push_back({width, ascent - TTF_FontAscent(run.font), surface->w, surface->h});
            height = std::max(height, places.back().y + surface->h);
            drawn.push_back(std::move(surface));
        }
        // The measured width is added even when the run could not be rendered, leaving a gap, so
        // the total agrees with linePixels.
        width += runWidth;
    }
    if (drawn.empty()) return nullptr;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    // Runs stand side by side without overlapping: each is copied as it was drawn.
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        SDL_SetSurfaceBlendMode(drawn[k].get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(drawn[k].get(), nullptr, canvas, &places[k]);
    }
    return canvas;
}

std::optional<std::string> fontProblem(const std::filesystem::path& file) {
    // The library is left running afterwards; only the font opened for the test is closed.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return std::string("the text library does not start: ") + TTF_GetError();
    constexpr int anySize = 12;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), anySize);
    if (!font) return std::string(TTF_GetError());
    TTF_CloseFont(font);
    return std::nullopt;
}

double FontLibrary::lineWidth(const std::string& font, double size, const std::string& line) {
    TTF_Font* opened = open(font, static_cast<int>(std::lround(size)));
    if (!opened) return fallbackCharWidth * size * static_cast<double>(line.size());
    // At size 12.4 the font is opened at 12, and a line of 60 pixels gives 60 * 12.4 / 12 = 62.
    // The lower bound of 1 matches the clamp in openFile and avoids dividing by zero.
    return linePixels(font, static_cast<int>(std::lround(size)), line) * size / std::max(1L, std::lround(size));
}

double FontLibrary::lineHeight(const std::string& font, double size) {
    TTF_Font* opened = open(font, static_cast<int>(std::lround(size)));
    // At size 16 this gives 20.
    if (!opened) return fallbackLineHeight * size;
    return TTF_FontLineSkip(opened) * size / std::max(1L, std::lround(size));
}

}  // namespace engine
