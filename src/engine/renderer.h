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
// Every texture it makes is its own and dies with it; pictures from files are kept within a budget,
// least recently drawn first out. Textures are filtered linearly; a turned object's
// edges fade out over one screen pixel, so they do not step.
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
    // Draws the scene and returns its pixels, the size of the screen; null when that fails.
    std::shared_ptr<SDL_Surface> capture(const Group& stage, const ScreenFit& fit);
    // Draws the scene and writes it as a PNG.
    bool savePng(const Group& stage, const ScreenFit& fit, const std::filesystem::path& file);
    SDL_Renderer* sdl() const { return renderer_; }

    // Pictures from files are kept as textures up to this many bytes; beyond it the least recently drawn
    // ones not drawn this frame are let go (and read again when next drawn).
    static constexpr std::size_t defaultPictureBudgetBytes = 32u << 20;
    void setPictureBudget(std::size_t bytes) { pictureBudgetBytes_ = bytes; }
    std::size_t pictureBytes() const { return pictureBytes_; }

private:
    struct PictureTexture {
        std::shared_ptr<SDL_Texture> texture;  // null when the file is missing or cannot be read
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    struct TextTexture {
        std::string signature;
        std::shared_ptr<SDL_Texture> texture;
        std::uint64_t lastUsed = 0;
    };
    struct PixelsTexture {
        std::weak_ptr<SDL_Surface> pixels;  // tells a new picture at a freed one's address from the old one
        std::shared_ptr<SDL_Texture> texture;
        std::uint64_t lastUsed = 0;
    };
    // Draws the pixels of every snapshot in the scene that will be drawn and has none yet.
    void drawWaitingPictures(const DisplayObject& object);
    void drawObject(const DisplayObject& object, double parentAlpha, const ScreenFit& fit);
    void drawQuad(const DisplayObject& object, SDL_Texture* texture, const Color& color, double alpha, const ScreenFit& fit);
    SDL_Texture* imageTexture(const std::string& path, double pixelsPerUnit);
    SDL_Texture* textTexture(const Text& text, double pixelsPerUnit);
    SDL_Texture* pixelsTexture(const std::shared_ptr<SDL_Surface>& pixels);
    void forgetUnused();
    void keepPicturesWithinBudget();
    std::shared_ptr<SDL_Surface> readPixels();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    Files& files_;
    Log& log_;
    FontLibrary& fonts_;
    std::map<std::string, PictureTexture> images_;
    std::size_t pictureBytes_ = 0;
    std::size_t pictureBudgetBytes_ = defaultPictureBudgetBytes;
    std::map<const Text*, TextTexture> texts_;
    std::map<const SDL_Surface*, PixelsTexture> pixels_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
