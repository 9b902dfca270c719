#pragma once

#include <SDL.h>

#include <array>
#include <span>
#include <vector>

namespace engine {

// A texture, or none for a plain colour, and the part of it a quad shows, in texture coordinates. For a
// picture also its size in texels and how many texels in from each side, at the least, it is wholly
// transparent across and down (zero where its edge may show).
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    SDL_FRect uv{0, 0, 1, 1};
    std::array<int, 2> texels{0, 0};
    std::array<int, 2> clearTexels{0, 0};
    bool opaque = false;  // every texel wholly opaque
    bool ringed = false;  // a repeated edge and then a transparent texel lie around it (an atlas picture)
};

// Gathers the triangles of consecutive quads that share one texture and blend mode and hands them to SDL
// as one call: each call costs the GL renderer a draw of its own, so a scene of many sprites from one
// atlas page becomes a handful of draws. Order is kept: a different texture or blend mode sends what was
// gathered first. An opaque quad at full opacity is drawn without blending, which skips reading the
// pixels under it.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Indices count from the first of these vertices.
    void add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    void flush();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
