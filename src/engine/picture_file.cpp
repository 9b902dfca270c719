/*
 * Reads and writes PNG files as plain 32-bit ARGB pixels, with an SDL surface as the step between
 * file and array. Surfaces made on the way are freed before returning, and failures come back as
 * an empty result or false.
 */
#include "engine/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

std::optional<Picture> readPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return std::nullopt;
    // Whatever layout the file had, the pixels now have the one Picture promises, so whole rows
    // can be copied unchanged.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return std::nullopt;
    Picture picture{converted->w, converted->h, std::vector<std::uint32_t>(static_cast<std::size_t>(converted->w) * converted->h)};
    auto* rows = static_cast<const unsigned char*>(converted->pixels);
    // Copied row by row because a surface may pad its rows (its pitch), while Picture holds them
    // without gaps.
    for (int y = 0; y < converted->h; ++y) {
        std::memcpy(&picture.argb[static_cast<std::size_t>(y) * converted->w], rows + static_cast<std::size_t>(y) * converted->pitch,
                    static_cast<std::size_t>(converted->w) * sizeof(std::uint32_t));
    }
    SDL_FreeSurface(converted);
    return picture;
}

// The argb array must hold width times height values: SDL reads that many through the bare
// pointer, and only the two sizes are checked here.
bool writePng(const Picture& picture, const std::filesystem::path& file) {
    if (picture.width <= 0 || picture.height <= 0) return false;
    // SDL only reads the pixels here; the surface does not own them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(picture.argb.data()), picture.width,
                                                              picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
