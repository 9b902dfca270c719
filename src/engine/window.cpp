#include "engine/window.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/alert_view.h"
#include "engine/controller_input.h"
#include "engine/pointer_input.h"
#include "engine/renderer.h"
#include "engine/window_size.h"

namespace engine {

namespace {

constexpr int maxCatchUpFrames = 4;
#ifdef __EMSCRIPTEN__
// The browser calls once an animation frame, a little early or late each time: a frame half due is
// stepped, so that every call steps one frame, and game time keeps to the clock over many.
constexpr double stepDueAfterMs = Runtime::frameMs / 2;
#else
constexpr double stepDueAfterMs = Runtime::frameMs;
#endif
// Reading pictures ahead of their first sight may take this much of a frame (drawing included).
constexpr double warmUpBudgetMs = 6;
// The size a window opens at before it is fitted to the display, or when the display cannot say.
constexpr int fallbackWidth = 1280;
constexpr int fallbackHeight = 720;

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        log.print(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    bool fitted = options.width <= 0 || options.height <= 0;
    WindowSize asked{options.width, options.height};
    SDL_Rect usable;
    if (!fitted && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // A window larger than the screen is never seen whole, and its pictures can cost gigabytes.
        WindowSize fits = shrunkToFit(asked, usable.w, usable.h);
        if (!(fits == asked)) {
            log.print("the window " + std::to_string(asked.width) + "x" + std::to_string(asked.height) +
                      " is larger than the screen's usable area (" + std::to_string(usable.w) + "x" +
                      std::to_string(usable.h) + "); it opens at " + std::to_string(fits.width) + "x" +
                      std::to_string(fits.height));
            asked = fits;
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* sdlWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             fitted ? fallbackWidth : asked.width,
                                             fitted ? fallbackHeight : asked.height, flags);
    if (!sdlWindow) {
        log.print(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log.print(std::string("cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(sdlWindow);
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(sdlWindow));
    window->fullscreen_ = options.fullscreen;
    if (fitted) window->fitToUsableArea();
    return window;
}

Window::Window(SDL_Window* window) : window_(window) {}

void Window::fitToUsableArea() {
#ifdef __EMSCRIPTEN__
    // The page's canvas fills the browser's window, and SDL follows its size.
    return;
#endif
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) != 0) return;
    // The frame is known once the window is on screen; without one (or before it is known) it counts as 0.
    SDL_PumpEvents();
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    int areaWidth = usable.w - left - right, areaHeight = usable.h - top - bottom;
    WindowSize size = largestWindowWithin(areaWidth, areaHeight);
    SDL_SetWindowSize(window_, size.width, size.height);
    SDL_SetWindowPosition(window_, usable.x + left + (areaWidth - size.width) / 2, usable.y + top + (areaHeight - size.height) / 2);
}

Window::~Window() {
    input_.reset();  // its controllers close before the subsystem goes
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

WindowArea Window::area() const {
    WindowArea area;
    SDL_GetWindowSize(window_, &area.width, &area.height);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &area.pixelWidth, &area.pixelHeight);
    return area;
}

int Window::pixelWidth() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &width, &height);
    return width;
}

int Window::pixelHeight() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &width, &height);
    return height;
}

void Window::attach(Runtime& runtime) {
    input_ = std::make_unique<ControllerInput>(runtime);
    pointer_ = std::make_unique<PointerInput>(runtime, [this] { return area(); });
    runtime.setScreenSize(pixelWidth(), pixelHeight());
    auto renderer = std::make_unique<Renderer>(SDL_GetRenderer(window_), nullptr, runtime.files(), runtime.log(), runtime.fonts());
    renderer->setWarmUpBudget(warmUpBudgetMs);
    runtime.attachRenderer(std::move(renderer));
    runtime.setAlertPresenter([&runtime](const AlertRequest& alert) { AlertView::show(runtime, alert); });
    // SDL starts with text input on; it is on only while the game reads typing, so that no input method
    // window stands over a child's game.
    SDL_StopTextInput();
    runtime.setTextInputSwitch([](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
    runtime.setUrlOpener([&runtime](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) runtime.print("cannot open " + url + ": " + SDL_GetError());
    });
}

void Window::setFlatOut() {
    flatOut_ = true;
    SDL_RenderSetVSync(SDL_GetRenderer(window_), 0);
}

void Window::showBlank() {
    SDL_Renderer* renderer = SDL_GetRenderer(window_);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (presentObserver_) presentObserver_();
}

void Window::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::handleEvents(Runtime& runtime) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (waitingForFirstTouch_ && startsTheGame(event)) continue;
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) runtime.setScreenSize(pixelWidth(), pixelHeight());
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    if (Renderer* drawer = runtime.renderer()) drawer->redrawWhole();
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                SDL_Keycode key = event.key.keysym.sym;
                bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
                if (key == SDLK_F11 || (alt && key == SDLK_RETURN)) {
                    if (event.type == SDL_KEYDOWN && !event.key.repeat) toggleFullscreen();
                    break;
                }
                input_->handle(event);
                break;
            }
            case SDL_TEXTINPUT: runtime.events().queueText({TextPhase::typed, event.text.text}); break;
            case SDL_TEXTEDITING: runtime.events().queueText({TextPhase::composing, event.edit.text}); break;
            default:
                if (!pointer_->handle(event)) input_->handle(event);
                break;
        }
    }
    return true;
}

bool Window::startsTheGame(const SDL_Event& event) {
    // SDL's mouse copy of a touch comes before the touch: the touch itself is the one that starts.
    bool press = event.type == SDL_FINGERDOWN || event.type == SDL_KEYDOWN ||
                 (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID);
    if (!press) return false;
#ifdef __EMSCRIPTEN__
    // Only the first frame's files come with the program; the page says when the rest are in.
    if (!EM_ASM_INT({ return Module.gameFilesReady ? 1 : 0; })) return true;
#endif
    waitingForFirstTouch_ = false;
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.onGameStarted) Module.onGameStarted();
    });
#endif
    return true;
}

bool Window::isOutOfSight() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

bool Window::getReady(Runtime& runtime, Renderer& drawer) {
    while (!drawer.readyStep(runtime.stage(), runtime.fit())) {
        if (!handleEvents(runtime)) return false;
        showBlank();
    }
    return true;
}

void Window::run(Runtime& runtime, std::optional<double> stopAtMs) {
    // The first frame drawn waits, behind blank ones, for its pictures: no frame spends long reading them
    // all. It waits after the game's first update, which may bring pictures into sight (a fade starting).
    Loop loop{runtime, stopAtMs, runtime.frameNumber() > 0, SDL_GetPerformanceCounter(), 0};
#ifdef __EMSCRIPTEN__
    // The browser calls a frame at each of its animation frames; this call never returns, and what is
    // on the stack here lives on.
    static auto turn = [](void* self) {
        auto& [window, loop] = *static_cast<std::pair<Window*, Loop*>*>(self);
        if (!window->turn(*loop)) emscripten_cancel_main_loop();
    };
    std::pair<Window*, Loop*> self{this, &loop};
    emscripten_set_main_loop_arg(turn, &self, 0, 1);
#else
    while (turn(loop)) {}
#endif
}

bool Window::turn(Loop& loop) {
    Runtime& runtime = loop.runtime;
    if (!handleEvents(runtime)) return false;
    Uint64 current = SDL_GetPerformanceCounter();
    if (waitingForFirstTouch_ && runtime.frameNumber() > 0) {
        loop.last = current;
        return true;
    }
    loop.owed += static_cast<double>(current - loop.last) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    loop.last = current;
    if (flatOut_) loop.owed = Runtime::frameMs;
    int frames = 0;
    while (loop.owed >= stepDueAfterMs && frames < maxCatchUpFrames) {
        input_->repeat();
        runtime.step();
        loop.owed -= Runtime::frameMs;
        ++frames;
    }
    // After a long stall (a dragged window, a modal alert) game time resumes instead of racing ahead.
    if (loop.owed > Runtime::frameMs * maxCatchUpFrames) loop.owed = 0;
    if (loop.stopAtMs && runtime.now() >= *loop.stopAtMs) return false;
    if (stopWhen_ && stopWhen_()) return false;
    // A frame is drawn only when the game moved on, and never out of sight: the game's time (and its
    // sound) go on while it is hidden or minimised, at the cost of the update alone.
    if (frames > 0 && !isOutOfSight()) {
        if (Renderer* drawer = runtime.renderer()) {
            if (!loop.ready) {
                if (!getReady(runtime, *drawer)) return false;
                loop.ready = true;
                loop.last = SDL_GetPerformanceCounter();  // game time does not race to make up the wait
            }
            // A still screen costs only its step: unchanged, the window keeps showing the last frame.
            if (drawer->drawChanges(runtime.stage(), runtime.fit())) drawer->present();
            framePresented();
        }
    }
#ifndef __EMSCRIPTEN__
    if (!flatOut_) waitForNextFrame(Runtime::frameMs - loop.owed, frames == 0);
#endif
    return true;
}

void Window::framePresented() {
    if (presentObserver_) presentObserver_();
#ifdef __EMSCRIPTEN__
    // The page takes its start picture away at the first frame, and counts them.
    EM_ASM({
        if (Module.onFrameShown) Module.onFrameShown();
    });
#endif
}

void Window::waitForNextFrame(double ms, bool nothingDone) {
    // Vsync paces the frames when the present waits for it; else sleep until the next frame is due (or
    // input arrives), never spin. With nothing done this time round, sleep at least a millisecond.
    int wholeMs = static_cast<int>(std::ceil(ms));
    if (wholeMs <= 0 || (!nothingDone && ms < 1)) return;
    SDL_WaitEventTimeout(nullptr, wholeMs);
}

}  // namespace engine
