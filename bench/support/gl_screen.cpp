/*
 * Gives a runtime an SDL window to draw in through OpenGL. Calls go in order: open makes the
 * window, attach makes the renderer for it, and finish reads through that renderer, so it needs an
 * attach that succeeded.
 */
#include "support/gl_screen.h"

#include <SDL.h>

#include <cstdio>

#include "engine/renderer.h"
#include "engine/runtime.h"

namespace bench {

std::unique_ptr<GlScreen> GlScreen::open(int width, int height, bool offscreen) {
    // Override priority beats an environment variable of the same name. SDL picks its video driver
    // during the init below, so the hint has to be in place before it.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no video driver: %s\n", SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, width, height, flags);
    if (!window) {
        std::fprintf(stderr, "no GL window: %s\n", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<GlScreen>(new GlScreen(window, width, height));
}

GlScreen::~GlScreen() { SDL_DestroyWindow(window_); }

engine::Renderer* GlScreen::attach(engine::Runtime& runtime) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        std::fprintf(stderr, "no GL renderer: %s\n", SDL_GetError());
        return nullptr;
    }
    runtime.setScreenSize(width_, height_);
    runtime.attachRenderer(std::make_unique<engine::Renderer>(renderer_, nullptr, runtime.files(), runtime.log(), runtime.fonts()));
    return runtime.renderer();
}

void GlScreen::finish() {
    // The pixel's value is thrown away: its colour can't be known until the queued drawing is
    // done, so the read blocks until then. The 4 is the row length, one ARGB8888 pixel.
    SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

std::string GlScreen::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
    return info.name ? info.name : "?";
}

}  // namespace bench
