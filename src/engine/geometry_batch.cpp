/*
 * Gathers quads in two shared arrays under one pending texture and blend mode. A quad that differs
 * in either makes add flush first, and what was gathered last is drawn only once flush is called.
 */
#include "engine/geometry_batch.h"

namespace engine {

void GeometryBatch::add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
                        std::span<const int> indices) {
    if (texture != texture_ || blend != blend_) flush();
    texture_ = texture;
    blend_ = blend;
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // With 4 vertices already gathered, a quad's indices 0, 1, 2 become 4, 5, 6.
    for (int index : indices) indices_.push_back(base + index);
}

void GeometryBatch::flush() {
    // Also reached with nothing gathered, as when a textured quad follows a flush.
    if (!indices_.empty()) {
        // A texture draws with its own blend mode, a plain colour with the renderer's.
        if (texture_) {
            SDL_SetTextureBlendMode(texture_, blend_);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend_);
        }
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
    blend_ = SDL_BLENDMODE_BLEND;
}

}  // namespace engine
