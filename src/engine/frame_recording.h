#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class GeometryBatch;

// The quads of one frame in drawing order, kept so that the next frame can be drawn only where it
// differs: a screen at rest (the sky drifting, a card waiting) changes a few small boxes a frame.
class FrameRecording {
public:
    void clear();
    // Indices count from the first of these vertices.
    void add(SDL_Texture* texture, SDL_BlendMode blend, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // The boxes of screen pixels (within width x height) where this frame may differ from before: where
    // a quad came, went or changed, old place and new. Few boxes; their union when the changes are many.
    std::vector<SDL_Rect> changesSince(const FrameRecording& before, int width, int height) const;
    // About how many pixels drawing the quads within these boxes fills (the boxes' overlaps counted twice).
    long pixelsWithin(const std::vector<SDL_Rect>& boxes) const;
    // Hands the quads to the batch in order: all of them, or those reaching into box.
    void replay(GeometryBatch& batch) const;
    void replay(GeometryBatch& batch, const SDL_Rect& box) const;

private:
    struct Quad {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::uint32_t vertexAt, vertexCount, indexAt, indexCount;
        SDL_Rect box;  // the pixels it may touch, its filtered edge included
    };
    bool same(std::size_t mine, const FrameRecording& other, std::size_t theirs) const;
    void replayOne(GeometryBatch& batch, const Quad& quad) const;

    std::vector<Quad> quads_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
