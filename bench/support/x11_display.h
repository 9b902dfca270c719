#pragma once

#include <map>
#include <optional>
#include <string>

namespace bench {

// Windowed figures mean something only on a real X server: on SDL's offscreen driver a window costs no
// present at all. True when SDL opens its X11 video driver here; otherwise says why on stdout.
bool haveX11(const char* benchmark);

// The environment for a program a windowed benchmark starts: SDL's X11 driver and no other, so that a
// program that cannot have it fails instead of measuring something else.
std::map<std::string, std::optional<std::string>> x11Environment();

}  // namespace bench
