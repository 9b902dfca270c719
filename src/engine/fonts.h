#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display.h"
#include "engine/files.h"
#include "engine/log.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine {

// A stretch of a line set in one font.
struct TextRun {
    TTF_Font* font;
    std::string text;
};

// The fonts of one game, by the names the game uses, backed by SDL_ttf. Measures in canvas units.
// A character a font lacks is set in the fallback font, when there is one, at the same size.
class FontLibrary : public TextMeasurer {
public:
    FontLibrary(Files& files, Log& log);
    ~FontLibrary() override;

    void registerFont(const std::string& name, const std::string& resourcePath) { paths_[name] = resourcePath; }
    void registerFallback(const std::string& resourcePath) { fallbackPath_ = resourcePath; }
    // The opened font at a pixel size, or null when the font's file is missing.
    TTF_Font* open(const std::string& name, int pixelSize);

    // The line cut where it changes between the named font and the fallback; one run when the named font
    // has every character. Empty when the named font cannot be opened.
    std::vector<TextRun> runs(const std::string& name, int pixelSize, const std::string& line);
    // The width in pixels of the line as renderLine draws it.
    int linePixels(const std::string& name, int pixelSize, const std::string& line);
    // The line in white on transparent pixels, its runs on one baseline; null when nothing can be drawn.
    SDL_Surface* renderLine(const std::string& name, int pixelSize, const std::string& line);

    double lineWidth(const std::string& font, double size, const std::string& line) override;
    double lineHeight(const std::string& font, double size) override;

private:
    bool ready();
    TTF_Font* openFile(const std::string& resourcePath, int pixelSize);

    Files& files_;
    Log& log_;
    std::optional<bool> ready_;  // unknown until the first font is opened
    std::map<std::string, std::string> paths_;
    std::string fallbackPath_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;  // by resource path and pixel size
};

// Why the font file cannot be opened, or nothing when it can.
std::optional<std::string> fontProblem(const std::filesystem::path& file);

}  // namespace engine
