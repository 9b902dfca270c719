#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/display.h"
#include "engine/files.h"
#include "engine/log.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The fonts of one game, by the names the game uses, backed by SDL_ttf. Measures in canvas units.
class FontLibrary : public TextMeasurer {
public:
    FontLibrary(Files& files, Log& log);
    ~FontLibrary() override;

    void registerFont(const std::string& name, const std::string& resourcePath) { paths_[name] = resourcePath; }
    // The opened font at a pixel size, or null when the font's file is missing.
    TTF_Font* open(const std::string& name, int pixelSize);

    double lineWidth(const std::string& font, double size, const std::string& line) override;
    double lineHeight(const std::string& font, double size) override;

private:
    bool ready();

    Files& files_;
    Log& log_;
    std::optional<bool> ready_;  // unknown until the first font is opened
    std::map<std::string, std::string> paths_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

// Why the font file cannot be opened, or nothing when it can.
std::optional<std::string> fontProblem(const std::filesystem::path& file);

}  // namespace engine
