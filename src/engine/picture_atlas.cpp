/*
 * Packs pictures into square texture pages and hands back a page number with texture coordinates.
 * A placement frames the picture in a gutter, asks the existing pages of the wanted side for room
 * on their shelves, opens a page if none has any, and uploads the pixels. Space within a page is
 * never taken back: it returns when the page is dropped. The caller stamps pages with the frame
 * they were used in, and those stamps decide which page is offered for dropping.
 */
#include "engine/picture_atlas.h"

#include <algorithm>

namespace engine {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// One pixel for the repeated edge and one for the transparent ring, on each side of the picture.
constexpr int gutter = 2;

// The picture in ARGB with every edge pixel repeated one pixel outwards and a wholly transparent pixel
// beyond that. The renderer hands over ARGB already, so a copy in that format is made only for a
// picture in another.
SurfacePtr framedPicture(SDL_Surface& picture) {
    SurfacePtr converted(nullptr, SDL_FreeSurface);
    if (picture.format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return converted;
    }
    const SDL_Surface* argb = converted ? converted.get() : &picture;
    int width = argb->w, height = argb->h;
    SurfacePtr framed(SDL_CreateRGBSurfaceWithFormat(0, width + 2 * gutter, height + 2 * gutter, 32, SDL_PIXELFORMAT_ARGB8888),
                      SDL_FreeSurface);
    if (!framed) return framed;
    for (int y = 0; y < framed->h; ++y) {
        // Clamping repeats the edge. For a picture 3 pixels wide the frame is 7 wide: columns 1
        // and 2 read pixel 0, columns 4 and 5 read pixel 2, and columns 0 and 6 stay transparent.
        int fromY = std::clamp(y - gutter, 0, height - 1);
        auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + fromY * argb->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(framed->pixels) + y * framed->pitch);
        bool outerRow = y == 0 || y == framed->h - 1;
        for (int x = 0; x < framed->w; ++x) {
            bool outer = outerRow || x == 0 || x == framed->w - 1;
            to[x] = outer ? 0 : from[std::clamp(x - gutter, 0, width - 1)];
        }
    }
    return framed;
}

}  // namespace

std::optional<PictureAtlas::Placement> PictureAtlas::place(SDL_Surface& picture, int pageSide) {
    int width = picture.w + 2 * gutter, height = picture.h + 2 * gutter;
    // The limit counts the gutter, so a page of side 2048 takes pictures up to 1020 by 1020. It
    // also means that a framed picture fits an empty page, which the second reservation below
    // relies on.
    if (picture.w <= 0 || picture.h <= 0 || 2 * width > pageSide || 2 * height > pageSide) return std::nullopt;
    SurfacePtr framed = framedPicture(picture);
    if (!framed) return std::nullopt;
    std::optional<int> chosen;
    std::optional<SDL_Rect> where;
    for (auto& [id, page] : pages_) {
        if (page.side != pageSide) continue;
        if ((where = reserve(page, width, height))) {
            chosen = id;
            break;
        }
    }
    if (!where) {
        chosen = newPage(pageSide);
        if (!chosen) return std::nullopt;
        where = reserve(pages_.at(*chosen), width, height);
    }
    Page& page = pages_.at(*chosen);
    if (SDL_UpdateTexture(page.texture.get(), &*where, framed->pixels, framed->pitch) != 0) return std::nullopt;
    auto side = static_cast<float>(page.side);
    // The coordinates leave the gutter out: they cover the picture's own pixels.
    SDL_FRect uv{static_cast<float>(where->x + gutter) / side, static_cast<float>(where->y + gutter) / side,
                 static_cast<float>(picture.w) / side, static_cast<float>(picture.h) / side};
    return Placement{*chosen, uv};
}

// Shelves: a row as tall as its first picture, filled left to right; a picture goes on the first shelf
// with room that it does not leave mostly empty.
std::optional<SDL_Rect> PictureAtlas::reserve(Page& page, int width, int height) {
    for (Shelf& shelf : page.shelves) {
        // A shelf 40 pixels high takes heights from 20 to 40; a lower picture would waste over
        // half of it.
        if (height <= shelf.height && 2 * height >= shelf.height && shelf.nextX + width <= page.side) {
            SDL_Rect where{shelf.nextX, shelf.y, width, height};
            shelf.nextX += width;
            return where;
        }
    }
    if (page.nextY + height > page.side) return std::nullopt;
    page.shelves.push_back({page.nextY, height, width});
    page.nextY += height;
    return SDL_Rect{0, page.shelves.back().y, width, height};
}

std::optional<int> PictureAtlas::newPage(int side) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!texture) return std::nullopt;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Numbers are not used again, so one kept after its page was dropped finds nothing rather than
    // another page.
    int id = nextPage_++;
    pages_.emplace(id, Page{std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture), side, {}});
    // Four bytes a pixel; drop subtracts the same sum.
    bytes_ += static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4;
    return id;
}

SDL_Texture* PictureAtlas::texture(int page) const {
    auto found = pages_.find(page);
    return found == pages_.end() ? nullptr : found->second.texture.get();
}

void PictureAtlas::markUsed(int page, std::uint64_t frame) {
    if (auto found = pages_.find(page); found != pages_.end()) found->second.lastUsed = frame;
}

std::optional<int> PictureAtlas::leastRecentlyUsed(std::uint64_t frame) const {
    std::optional<int> oldest;
    for (const auto& [id, page] : pages_) {
        // Pages stamped with this frame are passed over, since what is being drawn may still need
        // them.
        if (page.lastUsed == frame) continue;
        if (!oldest || page.lastUsed < pages_.at(*oldest).lastUsed) oldest = id;
    }
    return oldest;
}

// Throws std::out_of_range for a page that is gone, unlike texture and markUsed, which put up with
// one.
std::uint64_t PictureAtlas::lastUsed(int page) const { return pages_.at(page).lastUsed; }

void PictureAtlas::drop(int page) {
    auto found = pages_.find(page);
    if (found == pages_.end()) return;
    bytes_ -= static_cast<std::size_t>(found->second.side) * static_cast<std::size_t>(found->second.side) * 4;
    pages_.erase(found);
}

}  // namespace engine
