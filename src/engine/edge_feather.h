#pragma once

#include <array>
#include <cstdint>

namespace engine {

// A turned object's edges fade across a rim one screen pixel wide. A picture that is transparent for
// deeper in from its sides than the rim reaches (half a pixel, plus the texel that filtering blends in)
// shows nothing there either way, so it can be drawn as a plain quad with the same result.

// Texels in from the sides of a picture (ARGB, pitch in pixels) before its first pixel that is not wholly
// transparent: the least of left and right, and of top and bottom. The full size where nothing shows.
std::array<int, 2> transparentMargins(const std::uint32_t* argb, int width, int height, int pitchPixels);

// Whether every pixel of a picture (ARGB, pitch in pixels) is wholly opaque: drawn at full opacity it
// covers what lies under it, with or without blending.
bool isOpaque(const std::uint32_t* argb, int width, int height, int pitchPixels);

// Whether a margin of clearTexels, on a side of sizeTexels drawn across sizePixels of screen, hides the rim.
bool marginHidesRim(int clearTexels, int sizeTexels, double sizePixels);

// How many texels of such a margin, on each side, can be left out of the quad altogether while what is
// left still hides the rim: they would only draw nothing.
int trimmableTexels(int clearTexels, int sizeTexels, double sizePixels);

}  // namespace engine
