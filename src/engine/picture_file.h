#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

// A picture as plain pixels, for tools that compare or write screens (the test harness).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // row by row from the top, 0xAARRGGBB

    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// Reads a PNG; nothing when the file is missing or not a picture.
std::optional<Picture> readPng(const std::filesystem::path& file);
bool writePng(const Picture& picture, const std::filesystem::path& file);
// Why the picture file cannot be decoded, or nothing when it can.
std::optional<std::string> pictureProblem(const std::filesystem::path& file);
// Writes a surface as a PNG file; empty when written, else why not (a full disk is noticed).
std::string writePngFile(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine
