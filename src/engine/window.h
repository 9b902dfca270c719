#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/pointer_input.h"
#include "engine/runtime.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class ControllerInput;

struct WindowOptions {
    // 0 x 0: the largest 4:3 to 16:9 window that fits the display's usable area (without its taskbars
    // and the window's own frame).
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    std::string title = "Hayloft Math";
};

// The desktop window: a resizable window (F11 or Alt+Enter toggles full screen), the mouse or a finger as the touch,
// keyboard and game controllers as keys, frames paced by the real clock (vsync or sleep, never a spin).
// A hidden or minimised window draws nothing; the game's time goes on.
class Window {
public:
    // Null (and a log line) when no window can be opened.
    static std::unique_ptr<Window> open(const WindowOptions& options, Log& log);
    ~Window();

    int pixelWidth() const;
    int pixelHeight() const;
    // Shows a frame of the screen's empty colour at once, while the game gets ready for its first.
    void showBlank();
    // Draws the runtime's scene in this window and shows its alerts and links through the desktop.
    void attach(Runtime& runtime);
    // Runs until the window is closed or, when given, until game time reaches stopAtMs.
    void run(Runtime& runtime, std::optional<double> stopAtMs);
    // Told after every frame shown, for tools that time a run.
    void setPresentObserver(std::function<void()> observer) { presentObserver_ = std::move(observer); }
    // Flat out: one frame stepped at every turn of the loop and drawn at once, without vsync or waiting
    // for the clock, so game time runs as fast as frames can be drawn (a bot's run played for measuring).
    void setFlatOut();
    // The run also ends after the first frame at which this holds.
    void setStopCondition(std::function<bool()> done) { stopWhen_ = std::move(done); }

private:
    explicit Window(SDL_Window* window);
    void fitToUsableArea();
    bool handleEvents(Runtime& runtime);
    void toggleFullscreen();
    bool isOutOfSight() const;
    // The first press of all, which ends the wait for one (and does nothing else); false for the rest.
    bool startsTheGame(const SDL_Event& event);
    // Shows blank frames while the pictures in sight are read; false when the window was closed meanwhile.
    bool getReady(Runtime& runtime, Renderer& drawer);
    // One turn of the frame loop: input, the frames due, a drawing; false when the run is over.
    struct Loop {
        Runtime& runtime;
        std::optional<double> stopAtMs;
        bool ready;
        std::uint64_t last;  // the performance counter at the last turn
        double owed;         // game time due and not yet stepped, in ms
    };
    bool turn(Loop& loop);
    void framePresented();
    // Sleeps until ms have passed or input arrives.
    void waitForNextFrame(double ms, bool nothingDone);
    WindowArea area() const;

    SDL_Window* window_;
    std::unique_ptr<ControllerInput> input_;
    std::unique_ptr<PointerInput> pointer_;
    bool fullscreen_ = false;
    std::function<void()> presentObserver_;
    std::function<bool()> stopWhen_;
    bool flatOut_ = false;
#ifdef __EMSCRIPTEN__
    // A browser lets a page make sound only after a touch, a click or a key: the game stands still at its
    // first frame, behind the page's start picture, until then, so that nothing it says is lost.
    bool waitingForFirstTouch_ = true;
#else
    bool waitingForFirstTouch_ = false;
#endif
};

}  // namespace engine
