#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/files.h"
#include "engine/fonts.h"
#include "engine/log.h"
#include "engine/screen_fit.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Draws a scene with an SDL renderer: a window's, or a software one on a surface for headless pictures.
class Renderer {
public:
    // Takes ownership of the renderer (and of the surface it draws on, if any).
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface, Files& files, Log& log, FontLibrary& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A software renderer drawing on a surface of this pixel size; null when SDL cannot make one.
    static std::unique_ptr<Renderer> offscreen(int pixelWidth, int pixelHeight, Files& files, Log& log, FontLibrary& fonts);

    void draw(const Group& stage, const ScreenFit& fit);
    void present();
    // Draws the scene into a new texture the size of the screen.
    std::shared_ptr<SDL_Texture> capture(const Group& stage, const ScreenFit& fit);
    // Draws the scene and writes it as a PNG.
    bool savePng(const Group& stage, const ScreenFit& fit, const std::filesystem::path& file);
    SDL_Renderer* sdl() const { return renderer_; }

private:
    struct TextTexture {
        std::string signature;
        std::shared_ptr<SDL_Texture> texture;
        std::uint64_t lastUsed = 0;
    };
    void drawObject(const DisplayObject& object, double parentAlpha, const ScreenFit& fit);
    void drawQuad(const DisplayObject& object, SDL_Texture* texture, const Color& color, double alpha, const ScreenFit& fit);
    SDL_Texture* imageTexture(const std::string& path, double pixelsPerUnit);
    SDL_Texture* textTexture(const Text& text, double pixelsPerUnit);
    void forgetUnusedTexts();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    Files& files_;
    Log& log_;
    FontLibrary& fonts_;
    std::map<std::string, std::shared_ptr<SDL_Texture>> images_;
    std::map<const Text*, TextTexture> texts_;
    std::uint64_t frame_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
