#include "engine/fonts.h"

#include <SDL_ttf.h>

#include <cmath>

namespace engine {

namespace {
// Without a font file text is still laid out, with a rough average glyph width.
constexpr double fallbackCharWidth = 0.5;
constexpr double fallbackLineHeight = 1.25;
}  // namespace

FontLibrary::FontLibrary(Files& files, Log& log) : files_(files), log_(log) {}

// The text library is started with the first font, so that a run that lays out no text never loads it.
bool FontLibrary::ready() {
    if (!ready_) {
        ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!*ready_) log_.print(std::string("text is not drawn: ") + TTF_GetError());
    }
    return *ready_;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_) {
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* FontLibrary::open(const std::string& name, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_pair(name, pixelSize);
    if (auto found = open_.find(key); found != open_.end()) return found->second;
    TTF_Font* font = nullptr;
    auto path = paths_.find(name);
    if (path == paths_.end()) {
        log_.warnOnce("font:" + name, "unknown font \"" + name + "\": its text is not drawn");
    } else if (!files_.resourceExists(path->second)) {
        log_.warnOnce("font:" + path->second, "the font " + path->second + " is missing: text is not drawn; reinstalling the game mends it");
    } else if (ready()) {
        font = TTF_OpenFont(files_.resourceFile(path->second).c_str(), pixelSize);
        if (!font) {
            log_.warnOnce("font:" + path->second, "cannot open the font " + path->second + " (" + TTF_GetError() +
                                                      "): text is not drawn; reinstalling the game mends it");
        }
    }
    open_[key] = font;
    return font;
}

std::optional<std::string> fontProblem(const std::filesystem::path& file) {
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
    int width = 0, height = 0;
    if (TTF_SizeUTF8(opened, line.c_str(), &width, &height) != 0) return 0;
    return width * size / std::max(1L, std::lround(size));
}

double FontLibrary::lineHeight(const std::string& font, double size) {
    TTF_Font* opened = open(font, static_cast<int>(std::lround(size)));
    if (!opened) return fallbackLineHeight * size;
    return TTF_FontLineSkip(opened) * size / std::max(1L, std::lround(size));
}

}  // namespace engine
