#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/state/card.h"
#include "core/state/level_run.h"
#include "core/state/modes.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/owned.h"
#include "engine/timers.h"
#include "engine/tweens.h"

namespace core {

// Which screen is up and whether input is accepted.
struct ScreenState {
    // Both change only through changeScreen and the gate's two calls (menus/screens.h, core/input_gate.h).
    Screen currentState = Screen::title;
    bool buttonsActive = false;  // the input gate: every handler ignores input while it is closed
    double pickableSinceMs = 0;  // game time at which the gate last opened: a pick's time counts from it
    bool hold = true;
    engine::OwnedTimer holdTimer;
    bool titleCanPlay = true;
};

// The one card that wiggles, and its rotation spring.
struct Wiggle {
    CardRef wiggler;
    double animPrevTime = 0;
    double velocity = 0;  // degrees per ms
    double startTime = 0;
    double duration = 0;
    engine::Point targetPosition;
    engine::OwnedFrameListener animateActors;
};

// The board every kind of card game shares: its cards, the level's card backs, the float and the slide,
// and the handles of the matching hints, which the level run clears with the game. What a kind counts for
// itself is in its KindState.
struct CardGameState {
    std::vector<CardRef> cards;
    std::vector<std::string> cardBacks;
    std::vector<int> floaters;  // ids of the floating cards
    int currentBack = 1;
    double timeToComplete = 0;
    engine::OwnedTimer showAgainTimer;      // turns cards back after a hint or a peek
    engine::OwnedTimer automaticPeekTimer;  // lets hints resume after a judgement
    engine::OwnedFrameListener cardFloat;
    Wiggle wiggle;
    engine::Ref<engine::Image> peekButton;
    bool peekExplained = false;  // the voice has told this run what the peek button does
    engine::OwnedTween cardTrans;  // the card group's slide in
    double cardGroupTargetX = 0;
    engine::OwnedListener matchingKeys;
    // The tap the current game gives a card picture that a turn makes tappable.
    std::function<void(const CardRef&)> attachTap;
    std::optional<int> correctAnswer;

    // Objects and handlers a game makes beside its cards; the level run clears them with the game.
    std::vector<engine::Ref<engine::DisplayObject>> dots;
    std::vector<engine::OwnedListener> gameKeyListeners;  // the pick handlers on key or relayed key events
};

// One balloon of the level celebration with its reflection.
struct Balloon {
    int id = 0;
    engine::Ref<engine::Image> object;
    engine::Ref<engine::Image> reflection;
    double divisor = 1;  // the size class: both images are their full size divided by it
    double origWidth = 0, origHeight = 0;
    double reflectionWidth = 0, reflectionHeight = 0;
    double floatSpeedX = 1, floatSpeedY = 1;  // divisors of the shared drift and rise
    int direction = 1;                        // 1 drifting left, 2 drifting right
    int red = 255, green = 255, blue = 255;
    bool popped = false;
};

// The level celebration's balloons. The shared speeds grow every frame while the balloons rise.
struct CelebrationState {
    std::vector<Balloon> balloons;
    int totalBalloons = 10;  // balloons not yet popped
    double balloonSpeedY = 0.3;
    double balloonSpeedX = 0;
    int popBalloonCount = 1;  // the next number to say; the level run sets it back to 1 when a level ends
    engine::OwnedFrameListener floatHandler;
};

}  // namespace core
