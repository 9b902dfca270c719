#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Packs pictures onto shared texture pages, so that sprites of different pictures can be drawn in one call.
// Each picture is copied with its edge pixels repeated one pixel out, so that filtering at its edge sees
// what a texture of its own would and never a neighbour, and a ring of transparent pixels beyond: a
// turned picture drawn out to that ring fades out at its edges by filtering alone. Pages are let go whole.
class PictureAtlas {
public:
    struct Placement {
        int page;
        SDL_FRect uv;  // the picture's share of the page, in texture coordinates
    };

    explicit PictureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Copies the picture onto a page of this side (a new page when none has room); null when it would take
    // more than a quarter of such a page, or SDL cannot make or fill the page.
    std::optional<Placement> place(SDL_Surface& picture, int pageSide);
    SDL_Texture* texture(int page) const;
    std::size_t bytes() const { return bytes_; }

    void markUsed(int page, std::uint64_t frame);
    // The page drawn longest ago, if any was not drawn in this frame.
    std::optional<int> leastRecentlyUsed(std::uint64_t frame) const;
    std::uint64_t lastUsed(int page) const;
    void drop(int page);

private:
    struct Shelf {
        int y, height, nextX;
    };
    struct Page {
        std::shared_ptr<SDL_Texture> texture;
        int side;
        std::vector<Shelf> shelves;
        int nextY = 0;
        std::uint64_t lastUsed = 0;
    };
    static std::optional<SDL_Rect> reserve(Page& page, int width, int height);
    std::optional<int> newPage(int side);

    SDL_Renderer* renderer_;
    std::map<int, Page> pages_;
    int nextPage_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace engine
