// The bare program the windowed benchmarks compare the game with: SDL2 alone, linked the ordinary way, a
// window made as the game makes its own (centred, resizable, GL renderer with vsync, linear filtering),
// drawing at 60 frames a second paced by sleeping, until ms have passed:
//
//   bare colour WxH MS          one colour over the whole window each frame
//   bare picture WxH MS FILE    the picture in FILE stretched over the whole window each frame

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr double frameMs = 1000.0 / 60;

double msSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

int usage() {
    std::fprintf(stderr, "usage: bare colour WxH MS | bare picture WxH MS FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc < 4 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return usage();
    bool picture = std::strcmp(argv[1], "picture") == 0;
    if ((picture && argc < 5) || (!picture && std::strcmp(argv[1], "colour") != 0)) return usage();
    double runMs = std::atof(argv[3]);
    Uint64 started = SDL_GetPerformanceCounter();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    SDL_Texture* texture = nullptr;
    if (renderer && picture) {
        if (SDL_Surface* pixels = IMG_Load(argv[4])) {
            texture = SDL_CreateTextureFromSurface(renderer, pixels);
            SDL_FreeSurface(pixels);
        }
    }
    if (!renderer || (picture && !texture)) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    double nextFrameMs = msSince(started);
    for (bool open = true; open && msSince(started) < runMs;) {
        for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
        if (texture) {
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        } else {
            SDL_SetRenderDrawColor(renderer, 64, 160, 224, 255);
            SDL_RenderClear(renderer);
        }
        SDL_RenderPresent(renderer);
        nextFrameMs += frameMs;
        double waitMs = nextFrameMs - msSince(started);
        if (waitMs >= 1) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(waitMs)));
    }
    SDL_Quit();
    return 0;
}
