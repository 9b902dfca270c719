#include "support/x11_display.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace bench {

bool haveX11(const char* benchmark) {
    if (!std::getenv("DISPLAY")) {
        std::printf("%s: skipped: no DISPLAY (scripts/bench.sh %s runs it under Xvfb)\n", benchmark, benchmark);
        return false;
    }
    // With one driver named, SDL tries that one alone: starting means it is X11.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::printf("%s: refused: SDL did not get its X11 video driver (%s)\n", benchmark, SDL_GetError());
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

std::map<std::string, std::optional<std::string>> x11Environment() { return {{"SDL_VIDEODRIVER", "x11"}}; }

}  // namespace bench
