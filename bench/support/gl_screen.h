#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class Renderer;
class Runtime;
}  // namespace engine

namespace bench {

// A GL window to draw a runtime's scene in, without vsync: on SDL's offscreen video driver (EGL, no
// display needed) or in a real window. Null when SDL cannot make one; the reason goes to stderr.
class GlScreen {
public:
    static std::unique_ptr<GlScreen> open(int width, int height, bool offscreen);
    ~GlScreen();

    // Makes a GL renderer for the window and hands it to the runtime (it owns it from then on) at this
    // screen's size; null when SDL cannot make one.
    engine::Renderer* attach(engine::Runtime& runtime);
    // Waits until the GPU (llvmpipe's threads) has really drawn the frame: a one-pixel read-back.
    void finish();
    std::string rendererName() const;
    SDL_Window* window() const { return window_; }

private:
    GlScreen(SDL_Window* window, int width, int height) : window_(window), width_(width), height_(height) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_ = nullptr;  // the one made by the last attach
    int width_, height_;
};

}  // namespace bench
