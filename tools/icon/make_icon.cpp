// Makes the desktop icon from the pig of the carousel: the character on a rounded sky-blue tile, as PNGs
// of the sizes the desktop asks for, and a scalable SVG that carries the largest of them.
// Usage: make_icon CHARACTER.png OUT_DIR SIZE...
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Clamps the pixel's centre into the square inset by the radius and measures the distance to that
// point. At size 100 the radius is 18: pixel (0, 0) is about 24.7 away from (18, 18) and falls
// outside, while (50, 0) is 17.5 away and falls inside.
bool insideRoundedSquare(int x, int y, int size) {
    double radius = size * 0.18;
    double cx = std::clamp(x + 0.5, radius, size - radius);
    double cy = std::clamp(y + 0.5, radius, size - radius);
    return std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius;
}

// The caller owns the returned surface and must free it.
SDL_Surface* tile(int size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < size; ++y) {
        double shade = static_cast<double>(y) / size;  // sky above, a lighter band below
        Uint8 r = static_cast<Uint8>(140 + 60 * shade), g = static_cast<Uint8>(205 + 30 * shade), b = 240;
        for (int x = 0; x < size; ++x) {
            Uint8 a = insideRoundedSquare(x, y, size) ? 255 : 0;
            // The pitch is in bytes and a pixel takes four, hence the division.
            pixels[y * surface->pitch / 4 + x] = SDL_MapRGBA(surface->format, r, g, b, a);
        }
    }
    return surface;
}

bool writeIcon(SDL_Surface* character, int size, const std::filesystem::path& file) {
    SDL_Surface* icon = tile(size);
    int margin = size / 10;
    int width = size - 2 * margin;
    // Multiplies before dividing, to keep the proportions in whole numbers. At size 100 the width
    // is 80, so a 400 by 300 character becomes 60 high and starts at y = 20.
    int height = width * character->h / character->w;
    SDL_Rect into{margin, (size - height) / 2, width, height};
    // Blending lets the tile show through the character's transparent parts.
    SDL_SetSurfaceBlendMode(character, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(character, nullptr, icon, &into);
    bool written = IMG_SavePNG(icon, file.string().c_str()) == 0;
    SDL_FreeSurface(icon);
    return written;
}

// Packs three bytes into 24 bits and writes them as four 6-bit digits, with '=' for missing bytes.
// The single byte 77 gives digits 19 and 16, so "TQ==".
std::string base64(const std::vector<unsigned char>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t left = bytes.size() - i;
        unsigned value = bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        text += digits[(value >> 18) & 63];
        text += digits[(value >> 12) & 63];
        text += left > 1 ? digits[(value >> 6) & 63] : '=';
        text += left > 2 ? digits[value & 63] : '=';
    }
    return text;
}

// The PNG is embedded as a data URI, so the SVG does not depend on the PNG file afterwards.
bool writeScalable(const std::filesystem::path& png, int size, const std::filesystem::path& file) {
    std::ifstream in(png, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size
        << "\" viewBox=\"0 0 " << size << ' ' << size << "\">\n  <image width=\"" << size << "\" height=\"" << size
        << "\" href=\"data:image/png;base64," << base64(bytes) << "\"/>\n</svg>\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icon CHARACTER.png OUT_DIR SIZE...\n");
        return 2;
    }
    SDL_Surface* character = IMG_Load(argv[1]);
    if (!character) {
        std::fprintf(stderr, "make_icon: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    std::filesystem::path out(argv[2]);
    std::filesystem::create_directories(out);
    int largest = 0;
    for (int i = 3; i < argc; ++i) {
        int size = std::stoi(argv[i]);
        if (!writeIcon(character, size, out / ("hayloft-" + std::to_string(size) + ".png"))) return 1;
        largest = std::max(largest, size);
    }
    // Reads back the PNG that the loop wrote for the largest size, so it must come after the loop.
    // Sizes 48 256 128 embed the one of 256.
    bool ok = writeScalable(out / ("hayloft-" + std::to_string(largest) + ".png"), largest, out / "hayloft.svg");
    SDL_FreeSurface(character);
    return ok ? 0 : 1;
}
