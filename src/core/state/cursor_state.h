#pragma once

#include <optional>

#include "core/state/card.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/owned.h"
#include "engine/timers.h"
#include "engine/tweens.h"

namespace core {

// The pointing hand of the remote devices (and of the counting game's start on every device).
struct CursorState {
    engine::Ref<engine::Image> cursor;
    int currentCardSelected = 1;  // index in the card list (from 1) of the card under the hand
    CardRef targetCard;           // the card a key pick picks
    engine::OwnedTimer cursorTransition;  // the pending placement at a game start
    engine::OwnedTween cursorFade;
    engine::OwnedTimer cursorTimer;  // the counting game: the hand's return after a wrong pick
    engine::OwnedListener trackCursor;
    // A touch build: the hand is out because keys are in use, and the frame listener that keeps it so.
    bool shownForKeys = false;
    engine::OwnedFrameListener followKeys;
};

}  // namespace core
