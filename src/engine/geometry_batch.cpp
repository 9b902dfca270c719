/*
 * Collects triangles until the texture changes or flush is called, then draws them together; the
 * last batch needs an explicit flush.
 */
#include "engine/geometry_batch.h"

namespace engine {

void GeometryBatch::add(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (texture != texture_) flush();
    texture_ = texture;
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // With 4 vertices already gathered, index 0 of the new ones becomes 4.
    for (int index : indices) indices_.push_back(base + index);
}

void GeometryBatch::flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
}

}  // namespace engine
