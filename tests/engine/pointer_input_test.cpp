/*
 * Feeds hand-made SDL events to the pointer input and compares the touches that reach the game's
 * listeners. A shared helper does the round trip: it registers a listener, sends the events, steps
 * one frame and turns the engine's canvas coordinates back into window units, so the tables can be
 * written in the units of the events. The cases pin down that one pointer at a time makes a touch,
 * and that the copies SDL makes between mouse and finger are dropped. A last test covers the
 * pointer watcher, which also hears a mouse that touches nothing.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/pointer_input.h"
#include "engine_fixture.h"

namespace {

using engine::TouchPhase;

// A window half the size of what is drawn in it, as on a high-density screen.
constexpr engine::WindowArea window{512, 384, 1024, 768};

// SDL gives finger positions as fractions of the window, unlike the mouse: 0.25 across the
// 512-unit window is 128. A finger is told apart by its device together with its number, so both
// can be set here.
SDL_Event finger(Uint32 type, double x, double y, SDL_FingerID id = 1, Uint32 at = 0, SDL_TouchID device = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.timestamp = at;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = id;
    event.tfinger.x = static_cast<float>(x);
    event.tfinger.y = static_cast<float>(y);
    return event;
}

// Mouse positions are already in window units. The which argument names the mouse, and
// SDL_TOUCH_MOUSEID there marks an event SDL made from a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 at = 0, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.timestamp = at;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The left button counts as held unless the caller clears the state, as the hover test does.
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// The defaulted comparison is exact, which works because the helper rounds the coordinates to
// whole window units first.
struct Touch {
    TouchPhase phase;
    double x, y;  // in window units
    bool operator==(const Touch&) const = default;
};

class PointerInputTest : public engine_tests::EngineTest {
protected:
    // What the game's touch listeners hear from these SDL events, put back into window units.
    std::vector<Touch> touchesFrom(const std::vector<SDL_Event>& events) {
        std::vector<engine::TouchEvent> heard;
        auto listener = rt().events().addScreenTouchListener([&heard](const engine::TouchEvent& event) {
            heard.push_back(event);
            return true;
        });
        // A new input is made for each call, so no press or finger left down by one case can leak
        // into the next.
        engine::PointerInput input(rt(), [] { return window; });
        // Events that make no touch must be reported as handled too, so this holds for every event
        // in the tables.
        for (const SDL_Event& event : events) EXPECT_TRUE(input.handle(event));
        rt().step();
        // The listener writes into a local vector by reference, so it has to go before this
        // function returns.
        rt().events().removeListener(listener);
        const engine::ScreenFit& fit = rt().fit();
        // Window units go to pixels and then to canvas units: 1024 / 512 gives 2 pixels per window
        // unit, divided by the canvas's pixels per unit. At 2 pixels per unit the factor is 1. The
        // canvas origin is taken off before dividing by it, and the rounding removes what the
        // float fractions of a finger leave over.
        double unitsPerWindowUnit = static_cast<double>(window.pixelWidth) / window.width / fit.pixelsPerUnit;
        std::vector<Touch> touches;
        for (const auto& event : heard) {
            touches.push_back({event.phase, std::round((event.x - fit.originX) / unitsPerWindowUnit),
                               std::round((event.y - fit.originY) / unitsPerWindowUnit)});
        }
        return touches;
    }
};

TEST_F(PointerInputTest, FingersAndTheLeftButtonBecomeOneTouchAtATime) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<Touch> touches;
    };
    constexpr auto began = TouchPhase::began, moved = TouchPhase::moved, ended = TouchPhase::ended;
    // The first pointer down owns the touch until it lifts; what others do meanwhile is dropped. A
    // second finger that went down during that time stays ignored after the first has lifted,
    // until it lifts itself. For the made-up click the finger lifts at 1100: a press one
    // millisecond short of madeUpClickMs later is dropped, and one exactly madeUpClickMs later
    // counts as a real click.
    const std::vector<Case> cases{
        {"a finger's tap",
         {finger(SDL_FINGERDOWN, 0.25, 0.5), finger(SDL_FINGERUP, 0.25, 0.5)},
         {{began, 128, 192}, {ended, 128, 192}}},
        {"a finger pressed, moved and lifted",
         {finger(SDL_FINGERDOWN, 0.5, 0.5), finger(SDL_FINGERMOTION, 0.75, 0.5), finger(SDL_FINGERUP, 1, 0.5)},
         {{began, 256, 192}, {moved, 384, 192}, {ended, 512, 192}}},
        {"a second finger while the first is down, even after the first lifts",
         {finger(SDL_FINGERDOWN, 0.5, 0.5, 1), finger(SDL_FINGERDOWN, 0.1, 0.1, 2), finger(SDL_FINGERMOTION, 0.2, 0.1, 2),
          finger(SDL_FINGERUP, 0.5, 0.5, 1), finger(SDL_FINGERMOTION, 0.3, 0.1, 2), finger(SDL_FINGERUP, 0.3, 0.1, 2)},
         {{began, 256, 192}, {ended, 256, 192}}},
        {"the same finger number on another touchscreen",
         {finger(SDL_FINGERDOWN, 0.5, 0.5, 1, 0, 7), finger(SDL_FINGERUP, 0.1, 0.1, 1, 0, 8),
          finger(SDL_FINGERUP, 0.5, 0.5, 1, 0, 7)},
         {{began, 256, 192}, {ended, 256, 192}}},
        {"SDL's mouse copy of a finger",
         {finger(SDL_FINGERDOWN, 0.5, 0.5), mouseButton(SDL_MOUSEBUTTONDOWN, 256, 192, 0, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERUP, 0.5, 0.5), mouseButton(SDL_MOUSEBUTTONUP, 256, 192, 0, SDL_TOUCH_MOUSEID)},
         {{began, 256, 192}, {ended, 256, 192}}},
        {"SDL's finger copy of the mouse",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), finger(SDL_FINGERDOWN, 0.5, 0.5, 1, 0, SDL_MOUSE_TOUCHID),
          mouseButton(SDL_MOUSEBUTTONUP, 10, 20), finger(SDL_FINGERUP, 0.5, 0.5, 1, 0, SDL_MOUSE_TOUCHID)},
         {{began, 10, 20}, {ended, 10, 20}}},
        {"the mouse while a finger is down",
         {finger(SDL_FINGERDOWN, 0.5, 0.5), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), mouseMotion(30, 20),
          mouseButton(SDL_MOUSEBUTTONUP, 30, 20), finger(SDL_FINGERUP, 0.5, 0.5)},
         {{began, 256, 192}, {ended, 256, 192}}},
        {"a finger while the mouse is down",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), finger(SDL_FINGERDOWN, 0.5, 0.5), mouseMotion(30, 20),
          finger(SDL_FINGERUP, 0.5, 0.5), mouseButton(SDL_MOUSEBUTTONUP, 30, 20)},
         {{began, 10, 20}, {moved, 30, 20}, {ended, 30, 20}}},
        {"a system's click just after a finger lifts, then a real click",
         {finger(SDL_FINGERDOWN, 0.5, 0.5, 1, 1000), finger(SDL_FINGERUP, 0.5, 0.5, 1, 1100),
          mouseButton(SDL_MOUSEBUTTONDOWN, 256, 192, 1100 + engine::PointerInput::madeUpClickMs - 1),
          mouseButton(SDL_MOUSEBUTTONUP, 256, 192, 1100 + engine::PointerInput::madeUpClickMs - 1),
          mouseButton(SDL_MOUSEBUTTONDOWN, 40, 50, 1100 + engine::PointerInput::madeUpClickMs),
          mouseButton(SDL_MOUSEBUTTONUP, 40, 50, 1100 + engine::PointerInput::madeUpClickMs)},
         {{began, 256, 192}, {ended, 256, 192}, {began, 40, 50}, {ended, 40, 50}}},
        {"other buttons and a move with no press",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, 0, 0, SDL_BUTTON_RIGHT), mouseMotion(30, 20),
          mouseButton(SDL_MOUSEBUTTONUP, 10, 20, 0, 0, SDL_BUTTON_RIGHT)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(touchesFrom(c.events), c.touches);
    }
}

}  // namespace

namespace {

// A mouse moving with no button held reaches no listener, only the pointer watcher: it tells the game that
// the pointer is in use again, and nothing is touched. A move under a held button is a touch's move as before,
// and SDL's own copies of a finger's moves tell nothing.
TEST_F(PointerInputTest, AHoveringMouseIsHeardOnlyByThePointerWatcher) {
    std::vector<int> watched;
    // The watcher stays set through the three helper calls below, so the list is cleared between
    // them to tell their reports apart.
    rt().events().setPointerWatcher([&watched](int id) { watched.push_back(id); });
    SDL_Event hover = mouseMotion(100, 100);
    hover.motion.state = 0;
    EXPECT_TRUE(touchesFrom({hover}).empty());
    // A hover is reported under an id of its own, apart from the 0 that a pressed mouse gives
    // further down.
    EXPECT_EQ(watched, (std::vector<int>{engine::hoverTouchId}));

    watched.clear();
    EXPECT_TRUE(touchesFrom({mouseMotion(100, 100, SDL_TOUCH_MOUSEID)}).empty());
    EXPECT_TRUE(watched.empty()) << "a finger's copy";

    auto touches = touchesFrom({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), mouseMotion(20, 10), mouseButton(SDL_MOUSEBUTTONUP, 20, 10)});
    EXPECT_EQ(touches, (std::vector<Touch>{{TouchPhase::began, 10, 10}, {TouchPhase::moved, 20, 10}, {TouchPhase::ended, 20, 10}}));
    // Press, move and release each tell the watcher once, in addition to reaching the touch
    // listener.
    EXPECT_EQ(watched, (std::vector<int>{0, 0, 0}));
    // The watcher holds a reference to the local list and must be taken off before that list is
    // gone.
    rt().events().setPointerWatcher(nullptr);
}

}  // namespace
