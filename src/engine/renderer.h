#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/files.h"
#include "engine/fonts.h"
#include "engine/log.h"
#include "engine/screen_fit.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class FrameRecording;
class GeometryBatch;
class PictureAtlas;
struct TextureRegion;

// Draws a scene with an SDL renderer: a window's, or a software one on a surface for headless pictures.
// Every texture it makes is its own and dies with it; pictures from files are packed onto shared pages
// (so that runs of sprites are drawn in one call) and kept within a budget, least recently drawn first out. Textures are filtered linearly; a turned object's
// edges fade out over one screen pixel, so they do not step.
// How far a text's picture reaches past its box on each side, in canvas units.
struct Overhang {
    double left = 0, right = 0;
};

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
    // For a window: keeps the screen in a texture of its own and draws anew only where the scene differs
    // from the frame before, then puts it on the window. False, having drawn nothing, when nothing
    // differs: there is no need to present. After redrawWhole the next frame is drawn whole (the window
    // was uncovered, say, and lost its pixels).
    bool drawChanges(const Group& stage, const ScreenFit& fit);
    void redrawWhole();
    void present();
    // Draws the scene and returns its pixels, the size of the screen; null when that fails.
    std::shared_ptr<SDL_Surface> capture(const Group& stage, const ScreenFit& fit);
    // Draws the scene and writes it as a PNG; on failure, says why.
    bool savePng(const Group& stage, const ScreenFit& fit, const std::filesystem::path& file, std::string& failure);
    SDL_Renderer* sdl() const { return renderer_; }

    // Pictures from files are kept as textures up to this many bytes (atlas pages counted whole); beyond it
    // the least recently drawn pictures or pages not drawn this frame are let go (and read again when next
    // drawn). Pages are made no larger than half the budget.
    static constexpr std::size_t defaultPictureBudgetBytes = 24u << 20;
    void setPictureBudget(std::size_t bytes) { pictureBudgetBytes_ = bytes; }
    std::size_t pictureBytes() const;

    // Pictures and text not in sight (hidden, transparent or off the screen) are not drawn. With a warm-up
    // budget, each frame also reads and uploads theirs until that many milliseconds have passed since the
    // frame began drawing, so that they are ready when they come into sight instead of stalling that
    // frame. Warming stops at three quarters of the picture budget; a picture read ahead counts as drawn
    // on the frame it was read, so out of sight it ages and is among the first let go.
    void setWarmUpBudget(double ms) { warmUpBudgetMs_ = ms; }
    // One step (decoding one picture, converting its pixels or placing it on a texture) towards having
    // every picture in sight ready; true, doing nothing, once they all are. A window shows blank frames
    // between the steps before its first frame.
    bool readyStep(const Group& stage, const ScreenFit& fit);

private:
    struct PictureTexture {
        std::shared_ptr<SDL_Texture> texture;  // its own; null when it lies on an atlas page or cannot be read
        std::optional<int> page;
        float uv[4] = {0, 0, 1, 1};  // its share of the page: left, top, width, height
        int texels[2] = {0, 0};
        int clearTexels[2] = {0, 0};  // the least transparent margin across and down
        bool opaque = false;
        std::size_t bytes = 0;       // of its own texture
        std::uint64_t lastUsed = 0;
    };
    struct DecodedPicture {
        std::string key;   // as in images_
        std::string file;  // the file read for it
        std::shared_ptr<SDL_Surface> pixels;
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
    // Walks the scene, gathering the quads of the frame into a recording.
    void record(const Group& stage, const ScreenFit& fit, FrameRecording& into);
    void finishFrame(const ScreenFit& fit, std::uint64_t drawStartedAt);
    void redrawKept(const std::vector<SDL_Rect>& boxes);
    // Draws the pixels of every snapshot in the scene that will be drawn and has none yet.
    void drawWaitingPictures(const DisplayObject& object);
    void drawObject(const DisplayObject& object, double parentAlpha, const ScreenFit& fit);
    static Overhang textOverhang(const Text& text, SDL_Texture* texture, double pixelsPerUnit);
    void drawQuad(const DisplayObject& object, const Affine& toContent, const TextureRegion& region, const Color& color,
                  double alpha, const ScreenFit& fit, Overhang overhang = {});
    void collectInSight(const DisplayObject& object, const ScreenFit& fit, std::vector<const Image*>& found) const;
    void queueWarmUp(const DisplayObject& object);
    void warmUp(const ScreenFit& fit, std::uint64_t drawStartedAt);
    std::string textSignature(const Text& text, double pixelsPerUnit) const;
    std::string chosenFile(const std::string& path, double pixelsPerUnit) const;
    void decodeAhead(const std::string& path, double pixelsPerUnit);
    void stepDecoded();
    std::optional<TextureRegion> imageRegion(const std::string& path, double pixelsPerUnit);
    // Makes a picture of a file's decoded pixels (null when it could not be read), decoding them when not given.
    PictureTexture loadPicture(const std::string& file, std::shared_ptr<SDL_Surface> decoded);
    int atlasPageSide() const;
    void dropPage(int page);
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
    std::unique_ptr<GeometryBatch> batch_;
    std::unique_ptr<PictureAtlas> atlas_;
    FrameRecording* recording_ = nullptr;  // the walk's, while it walks
    std::unique_ptr<FrameRecording> shown_, next_;  // the frame on the kept screen, and the one coming
    std::shared_ptr<SDL_Texture> kept_;
    int keptWidth_ = 0, keptHeight_ = 0;
    bool keptStale_ = true;  // the kept screen lags the window's
    // Counts textures destroyed, each a chance that a new one takes its address.
    std::uint64_t texturesLost_ = 0, keptLost_ = 0;
    std::map<std::string, PictureTexture> images_;
    std::size_t pictureBytes_ = 0;
    std::size_t pictureBudgetBytes_ = defaultPictureBudgetBytes;
    std::map<const Text*, TextTexture> texts_;
    std::map<const SDL_Surface*, PixelsTexture> pixels_;
    std::uint64_t frame_ = 0;
    double warmUpBudgetMs_ = 0;
    std::vector<const DisplayObject*> warmUps_;  // this frame's objects out of sight, while it draws
    std::optional<DecodedPicture> decoded_;      // read ahead, not yet on a texture
    // The software rasteriser puts corners on whole pixels, so there a quad without its rim, or without a
    // picture's transparent margin, lands up to a pixel away from the whole one: it draws every quad whole.
    bool snapsCorners_ = true;
};

}  // namespace engine
