/*
 * Crops pictures to their visible pixels and compares two finished pictures. Both jobs load
 * through readArgb, so the pixel loops can count on four bytes a pixel with alpha in the top one.
 * writeCroppedPictures rebuilds its target folder from nothing and stops at the first picture that
 * cannot be cropped, leaving the folder part filled.
 */
#include "support/cropped_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "support/synthetic_scene.h"

namespace bench {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface readArgb(const std::string& file) {
    Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!decoded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface};
}

std::uint32_t at(const SDL_Surface& s, int x, int y) {
    std::uint32_t value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + 4 * x, 4);
    return value;
}

bool cropOne(const std::filesystem::path& from, const std::filesystem::path& to) {
    Surface picture = readArgb(from.string());
    if (!picture) return false;
    // The box starts inside out, so the first pixel with any alpha sets all four edges.
    int left = picture->w, right = -1, top = picture->h, bottom = -1;
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            if ((at(*picture, x, y) >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // A wholly transparent picture leaves right at -1, which for a width of 10 would ask for a
    // surface -10 wide; it becomes the single pixel at (0, 0) instead.
    if (right < 0) left = top = right = bottom = 0;
    Surface cropped(SDL_CreateRGBSurfaceWithFormat(0, right - left + 1, bottom - top + 1, 32, SDL_PIXELFORMAT_ARGB8888),
                    SDL_FreeSurface);
    if (!cropped) return false;
    // Copied row by row because the two surfaces have different pitches.
    for (int y = top; y <= bottom; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(cropped->pixels) + (y - top) * cropped->pitch,
                    static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch + 4 * left,
                    4 * static_cast<std::size_t>(cropped->w));
    }
    return IMG_SavePNG(cropped.get(), to.string().c_str()) == 0;
}

std::filesystem::path doubleSize(const std::filesystem::path& picture) {
    return picture.parent_path() / (picture.stem().string() + "@2x" + picture.extension().string());
}

}  // namespace

bool writeCroppedPictures(const std::filesystem::path& resources, const std::filesystem::path& into) {
    std::error_code error;
    // An old "fonts" link must be gone before a new one can be made. remove_all deletes the link
    // itself, not the folder it points to.
    std::filesystem::remove_all(into, error);
    std::filesystem::create_directories(into / "Images");
    // The target is made absolute because a relative link is resolved from the folder holding the
    // link, not from the working directory.
    std::filesystem::create_directory_symlink(std::filesystem::absolute(resources / "fonts"), into / "fonts", error);
    for (const std::string& name : scenePictures(resources)) {
        for (const auto& file : {std::filesystem::path(name), doubleSize(name)}) {
            // Either size may be missing from the resources; it is then passed over, not counted
            // as a failure.
            if (!std::filesystem::exists(resources / file)) continue;
            if (!cropOne(resources / file, into / file)) {
                std::fprintf(stderr, "cannot crop %s: %s\n", file.c_str(), SDL_GetError());
                return false;
            }
        }
    }
    return !error;
}

std::optional<double> differingShare(const std::string& a, const std::string& b) {
    Surface first = readArgb(a), second = readArgb(b);
    if (!first || !second || first->w != second->w || first->h != second->h) return std::nullopt;
    // Integer division gives 42, so a channel 42 apart still counts as alike and 43 does not.
    constexpr int apart = 255 / 6;
    long differing = 0;
    for (int y = 0; y < first->h; ++y) {
        for (int x = 0; x < first->w; ++x) {
            std::uint32_t p = at(*first, x, y), q = at(*second, x, y);
            // Blue, green and red only; alpha is not compared. The break counts a pixel once
            // however many channels differ.
            for (int shift : {0, 8, 16}) {
                if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > apart) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(first->w) * first->h);
}

}  // namespace bench
