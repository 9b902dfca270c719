#pragma once

#include <optional>

#include "core/state/modes.h"
#include "engine/display.h"
#include "engine/geometry.h"
#include "engine/owned.h"
#include "engine/tweens.h"

namespace core {

// The keys' focus on a touch build's menu screens: the button the hand points at, pressed by the pick key.
struct MenuKeyHand {
    engine::Ref<engine::Image> hand;
    bool handShown = false;
    engine::OwnedTween handFade;
    engine::Ref<engine::DisplayObject> focused;
    std::optional<Screen> focusedOn;  // the screen the focus was chosen on
    bool movedByKeys = false;         // an arrow chose it, not the screen's start
    // A press of the pick key held on the focused button: where it touched and on which screen.
    std::optional<engine::Point> pressedAt;
    Screen pressedOn = Screen::title;
    engine::OwnedFrameListener follow;  // while keys are in use
    engine::OwnedListener takeOver;
    engine::OwnedListener keys;
};

}  // namespace core
