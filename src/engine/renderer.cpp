#include "engine/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <cmath>

namespace engine {

namespace {

// A texture dies with its renderer: one that outlives it (a snapshot kept by the game) must not be freed
// a second time.
std::shared_ptr<SDL_Texture> ownTexture(SDL_Texture* texture, const std::shared_ptr<int>& rendererLife) {
    return std::shared_ptr<SDL_Texture>(texture, [life = std::weak_ptr<int>(rendererLife)](SDL_Texture* t) {
        if (t && !life.expired()) SDL_DestroyTexture(t);
    });
}

std::string doubleResolutionName(const std::string& path) {
    auto dot = path.rfind('.');
    if (dot == std::string::npos) return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

Uint8 channel(double value) { return static_cast<Uint8>(std::clamp(value, 0.0, 1.0) * 255.0 + 0.5); }

const Color placeholderColor{1.0, 0.4, 0.8};
constexpr double placeholderAlpha = 0.6;

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, Files& files, Log& log, FontLibrary& fonts)
    : renderer_(renderer), surface_(surface), files_(files), log_(log), fonts_(fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    images_.clear();
    texts_.clear();
    life_.reset();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<Renderer> Renderer::offscreen(int pixelWidth, int pixelHeight, Files& files, Log& log, FontLibrary& fonts) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log.print(std::string("cannot make an offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log.print(std::string("cannot make an offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<Renderer>(renderer, surface, files, log, fonts);
}

void Renderer::draw(const Group& stage, const ScreenFit& fit) {
    ++frame_;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const auto& child : stage.children()) drawObject(*child, 1.0, fit);
    forgetUnusedTexts();
}

void Renderer::present() { SDL_RenderPresent(renderer_); }

void Renderer::drawObject(const DisplayObject& object, double parentAlpha, const ScreenFit& fit) {
    if (!object.isVisible || object.alpha <= 0) return;
    double alpha = parentAlpha * std::min(1.0, object.alpha);
    if (auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children()) drawObject(*child, alpha, fit);
    } else if (auto* image = dynamic_cast<const Image*>(&object)) {
        SDL_Texture* texture = image->ownTexture() ? image->ownTexture().get() : imageTexture(image->path(), fit.pixelsPerUnit);
        if (texture) {
            drawQuad(object, texture, object.tint, alpha, fit);
        } else {
            drawQuad(object, nullptr, placeholderColor, alpha * placeholderAlpha, fit);
        }
    } else if (auto* text = dynamic_cast<const Text*>(&object)) {
        if (SDL_Texture* texture = textTexture(*text, fit.pixelsPerUnit)) drawQuad(object, texture, object.tint, alpha, fit);
    } else {
        drawQuad(object, nullptr, object.tint, alpha, fit);
    }
}

void Renderer::drawQuad(const DisplayObject& object, SDL_Texture* texture, const Color& color, double alpha,
                        const ScreenFit& fit) {
    Affine toContent = object.contentTransform();
    double left = -object.anchorX * object.width(), top = -object.anchorY * object.height();
    std::array<Point, 4> corners{Point{left, top}, Point{left + object.width(), top},
                                 Point{left + object.width(), top + object.height()}, Point{left, top + object.height()}};
    std::array<SDL_FPoint, 4> uv{SDL_FPoint{0, 0}, SDL_FPoint{1, 0}, SDL_FPoint{1, 1}, SDL_FPoint{0, 1}};
    SDL_Color vertexColor{channel(color.r), channel(color.g), channel(color.b), channel(alpha)};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < 4; ++i) {
        Point canvas = toContent.apply(corners[i]);
        vertices[i].position = {static_cast<float>((canvas.x - fit.originX) * fit.pixelsPerUnit),
                                static_cast<float>((canvas.y - fit.originY) * fit.pixelsPerUnit)};
        vertices[i].color = vertexColor;
        vertices[i].tex_coord = uv[i];
    }
    static constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices.data(), 4, indices.data(), 6);
}

SDL_Texture* Renderer::imageTexture(const std::string& path, double pixelsPerUnit) {
    bool sharp = pixelsPerUnit >= 1.5;
    std::string key = (sharp ? "2x:" : "1x:") + path;
    if (auto found = images_.find(key); found != images_.end()) return found->second.get();
    std::string chosen = sharp && files_.resourceExists(doubleResolutionName(path)) ? doubleResolutionName(path) : path;
    SDL_Texture* texture = nullptr;
    if (files_.resourceExists(chosen)) {
        texture = IMG_LoadTexture(renderer_, files_.resourceFile(chosen).c_str());
        if (!texture) log_.printOnce("image:" + chosen, "cannot decode " + chosen + ": " + IMG_GetError());
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    images_[key] = ownTexture(texture, life_);
    return texture;
}

SDL_Texture* Renderer::textTexture(const Text& text, double pixelsPerUnit) {
    const TextLayout& layout = text.layout();
    int pixelSize = static_cast<int>(std::lround(text.fontSize() * pixelsPerUnit));
    std::string signature = text.font() + "|" + std::to_string(pixelSize) + "|" + std::to_string(text.wrapWidth()) +
                            "|" + std::to_string(static_cast<int>(text.align)) + "|" + text.text();
    TextTexture& cached = texts_[&text];
    cached.lastUsed = frame_;
    if (cached.signature == signature) return cached.texture.get();
    cached.signature = signature;
    cached.texture.reset();

    TTF_Font* font = fonts_.open(text.font(), pixelSize);
    int width = static_cast<int>(std::ceil(layout.width * pixelsPerUnit));
    int height = static_cast<int>(std::ceil(layout.height * pixelsPerUnit));
    if (!font || width <= 0 || height <= 0) return nullptr;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
    double lineHeight = layout.lineHeight * pixelsPerUnit;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!line) continue;
        int x = 0;
        if (text.align == TextAlign::center) x = (width - line->w) / 2;
        if (text.align == TextAlign::right) x = width - line->w;
        SDL_Rect where{x, static_cast<int>(std::lround(lineHeight * static_cast<double>(i))), line->w, line->h};
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(line, nullptr, canvas, &where);
        SDL_FreeSurface(line);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    SDL_FreeSurface(canvas);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    cached.texture = ownTexture(texture, life_);
    return texture;
}

void Renderer::forgetUnusedTexts() {
    std::erase_if(texts_, [this](const auto& entry) { return entry.second.lastUsed != frame_; });
}

std::shared_ptr<SDL_Texture> Renderer::capture(const Group& stage, const ScreenFit& fit) {
    int width = static_cast<int>(std::lround(fit.screenWidth * fit.pixelsPerUnit));
    int height = static_cast<int>(std::lround(fit.screenHeight * fit.pixelsPerUnit));
    auto texture = ownTexture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height), life_);
    if (!texture) {
        log_.printOnce("snapshot", std::string("cannot take a snapshot: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture.get());
    draw(stage, fit);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

bool Renderer::savePng(const Group& stage, const ScreenFit& fit, const std::filesystem::path& file) {
    draw(stage, fit);
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) == 0 &&
              IMG_SavePNG(pixels, file.string().c_str()) == 0;
    SDL_FreeSurface(pixels);
    if (!ok) log_.print("cannot write the picture " + file.string() + ": " + SDL_GetError());
    return ok;
}

}  // namespace engine
