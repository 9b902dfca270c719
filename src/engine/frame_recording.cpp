#include "engine/frame_recording.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/geometry_batch.h"

namespace engine {

namespace {

// More boxes than this are drawn as their union: each box walks the whole frame's quads.
constexpr std::size_t mostBoxes = 12;

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// Whether the boxes overlap or meet along an edge.
bool touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::optional<SDL_Rect> common(const SDL_Rect& a, const SDL_Rect& b) {
    if (!overlap(a, b)) return std::nullopt;
    int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    return SDL_Rect{left, top, std::min(a.x + a.w, b.x + b.w) - left, std::min(a.y + a.h, b.y + b.h) - top};
}

long area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// Joins boxes that touch until none do.
void mergeTouching(std::vector<SDL_Rect>& boxes) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (!touch(boxes[i], boxes[j])) continue;
                boxes[i] = unite(boxes[i], boxes[j]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
}

}  // namespace

void FrameRecording::clear() {
    quads_.clear();
    vertices_.clear();
    indices_.clear();
}

void FrameRecording::add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices,
                         std::span<const int> indices) {
    if (vertices.empty()) return;
    float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    for (const SDL_Vertex& vertex : vertices) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
    }
    // A pixel more on each side: the filtered edge of a quad reaches into the pixels its corners touch.
    int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
    SDL_Rect box{x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
    quads_.push_back({texture, blend, static_cast<std::uint32_t>(vertices_.size()), static_cast<std::uint32_t>(vertices.size()),
                      static_cast<std::uint32_t>(indices_.size()), static_cast<std::uint32_t>(indices.size()), box});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

bool FrameRecording::same(std::size_t mine, const FrameRecording& other, std::size_t theirs) const {
    const Quad& a = quads_[mine];
    const Quad& b = other.quads_[theirs];
    return a.texture == b.texture && a.blend == b.blend && a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
           std::memcmp(&vertices_[a.vertexAt], &other.vertices_[b.vertexAt], a.vertexCount * sizeof(SDL_Vertex)) == 0 &&
           std::memcmp(&indices_[a.indexAt], &other.indices_[b.indexAt], a.indexCount * sizeof(int)) == 0;
}

std::vector<SDL_Rect> FrameRecording::changesSince(const FrameRecording& before, int width, int height) const {
    const SDL_Rect screen{0, 0, width, height};
    std::size_t mine = quads_.size(), theirs = before.quads_.size(), shared = std::min(mine, theirs);
    // What is the same at the start and at the end of the drawing order draws the same pixels, unless a
    // changed quad draws over them, whose own box then covers them; so does a quad between that is the
    // same as the one at its place before, when as many quads lie between now as before.
    std::size_t front = 0, back = 0;
    while (front < shared && same(front, before, front)) ++front;
    while (back < shared - front && same(mine - 1 - back, before, theirs - 1 - back)) ++back;
    std::vector<SDL_Rect> boxes;
    auto collect = [&](const Quad& quad) {
        if (auto onScreen = common(quad.box, screen)) boxes.push_back(*onScreen);
    };
    if (mine == theirs) {
        for (std::size_t i = front; i < mine - back; ++i) {
            if (same(i, before, i)) continue;
            collect(quads_[i]);
            collect(before.quads_[i]);
        }
    } else {
        for (std::size_t i = front; i < mine - back; ++i) collect(quads_[i]);
        for (std::size_t i = front; i < theirs - back; ++i) collect(before.quads_[i]);
    }
    if (boxes.empty()) return boxes;
    SDL_Rect all = boxes[0];
    for (const SDL_Rect& box : boxes) all = unite(all, box);
    if (boxes.size() > mostBoxes * 8) return {all};
    mergeTouching(boxes);
    if (boxes.size() > mostBoxes) return {all};
    return boxes;
}

long FrameRecording::pixelsWithin(const std::vector<SDL_Rect>& boxes) const {
    long pixels = 0;
    for (const SDL_Rect& box : boxes) {
        for (const Quad& quad : quads_) {
            if (auto inside = common(quad.box, box)) pixels += area(*inside);
        }
    }
    return pixels;
}

void FrameRecording::replayOne(GeometryBatch& batch, const Quad& quad) const {
    batch.add(quad.texture, quad.blend, std::span<const SDL_Vertex>(&vertices_[quad.vertexAt], quad.vertexCount),
              std::span<const int>(&indices_[quad.indexAt], quad.indexCount));
}

void FrameRecording::replay(GeometryBatch& batch) const {
    for (const Quad& quad : quads_) replayOne(batch, quad);
}

void FrameRecording::replay(GeometryBatch& batch, const SDL_Rect& box) const {
    for (const Quad& quad : quads_) {
        if (overlap(quad.box, box)) replayOne(batch, quad);
    }
}

}  // namespace engine
