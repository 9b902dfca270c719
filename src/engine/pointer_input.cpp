/*
 * Reduces mouse and finger events to a single stream of touches in the game's own units. The first
 * press or finger down claims the gesture by setting the owner, and until that same source lets
 * go, events from others are dropped. Accepted events are converted from window coordinates and
 * queued at the runtime, while mouse movement outside a gesture is queued under the hover touch's
 * number.
 */
#include "engine/pointer_input.h"

#include <SDL.h>

namespace engine {

// True means the event was of a mouse or finger kind, even when it was then ignored.
bool PointerInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event); return true;
        case SDL_MOUSEMOTION: handleMouseMotion(event); return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); return true;
        default: return false;
    }
}

void PointerInput::handleMouseButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    // SDL's copies of finger events: the fingers themselves are taken.
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (owner_ != Source::none) return;
        // The difference is unsigned, so it holds when the millisecond counter wraps. After a
        // finger lifted at 1000, a press at 1500 is dropped and one at 1700 counts. A dropped
        // press claims nothing, so its release is ignored too.
        if (fingerLifted_ && button.timestamp - fingerLiftedAt_ < madeUpClickMs) return;
        owner_ = Source::mouse;
        queue(TouchPhase::began, button.x, button.y);
    } else if (owner_ == Source::mouse) {
        owner_ = Source::none;
        queue(TouchPhase::ended, button.x, button.y);
    }
}

void PointerInput::handleMouseMotion(const SDL_Event& event) {
    const SDL_MouseMotionEvent& motion = event.motion;
    if (owner_ == Source::none && motion.which != SDL_TOUCH_MOUSEID) {
        queue(TouchPhase::moved, motion.x, motion.y, hoverTouchId);
        return;
    }
    // A drag needs the mouse to own the gesture and the left button to be down still.
    if (owner_ != Source::mouse || motion.which == SDL_TOUCH_MOUSEID || !(motion.state & SDL_BUTTON_LMASK)) return;
    queue(TouchPhase::moved, motion.x, motion.y);
}

bool PointerInput::ownsFinger(const SDL_Event& event) const {
    return owner_ == Source::finger && event.tfinger.touchId == touchDevice_ && event.tfinger.fingerId == finger_;
}

void PointerInput::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL's copies of mouse events: the mouse itself is taken.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    WindowArea area = area_();
    // SDL gives finger positions as shares of the window, from 0 to 1, so they are scaled to the
    // window units the mouse uses.
    double x = finger.x * area.width, y = finger.y * area.height;
    if (event.type == SDL_FINGERDOWN) {
        if (owner_ != Source::none) return;
        owner_ = Source::finger;
        touchDevice_ = finger.touchId;
        finger_ = finger.fingerId;
        queue(TouchPhase::began, x, y);
    } else if (ownsFinger(event)) {
        if (event.type == SDL_FINGERMOTION) {
            queue(TouchPhase::moved, x, y);
            return;
        }
        owner_ = Source::none;
        fingerLifted_ = true;
        fingerLiftedAt_ = finger.timestamp;
        queue(TouchPhase::ended, x, y);
    }
}

void PointerInput::queue(TouchPhase phase, double windowX, double windowY, int touchId) {
    WindowArea area = area_();
    const ScreenFit& fit = runtime_.fit();
    // Window units become pixels, then canvas units. In a window 800 units wide with 1600 pixels,
    // x = 100 is pixel 200; at 2 pixels a unit that is 100 units from the fit's origin. A window
    // without size uses a factor of 1 to avoid dividing by zero.
    double toPixelsX = area.width > 0 ? static_cast<double>(area.pixelWidth) / area.width : 1;
    double toPixelsY = area.height > 0 ? static_cast<double>(area.pixelHeight) / area.height : 1;
    runtime_.events().queueTouch(phase, windowX * toPixelsX / fit.pixelsPerUnit + fit.originX,
                                 windowY * toPixelsY / fit.pixelsPerUnit + fit.originY, touchId);
}

}  // namespace engine
