/*
 * Makes an action wait until a button or key has been held long enough, with a message and a
 * growing bar as the prompt. The caller sets screenState.hold, cancels a running fade and calls
 * startHold, as holdWhileKeyDown does; the timer then runs the action if the flag still stands.
 * breakHold ends the wait early, and both ways out clear the hold and fade the prompt.
 */
#include "menus/hold_gate.h"

#include <algorithm>

#include "content/channels.h"
#include "engine/forget.h"
#include "core/look.h"
#include "level/sound_player.h"

namespace menus {

namespace {

// The bar is 10 wide, so full scale gives 187.5, about the 188 of the message above it.
constexpr double barFullScale = 18.75;
constexpr double barEmptyScale = 0.1;
// The bar runs on this time and the action on tunables.parentsHold; neither follows the other.
constexpr double barGrowMs = 3000;
constexpr double messageHalfWidth = 94;
constexpr double messageBelowButton = 10;
constexpr double barBelowMessage = 6.5;

// Just below the held button, or just above it when the screen's bottom is too near; always wholly on the
// screen, so the child sees the message where the finger is.
void placeAtButton(core::Game& game, const engine::DisplayObject& held) {
    auto& gate = game.menus.holdGate;
    const auto& screen = game.screen;
    engine::Bounds button = held.contentBounds();
    double x = std::clamp(button.center().x, screen.screenOriginX + messageHalfWidth, screen.screenEdgeX - messageHalfWidth);
    double y = button.yMax + messageBelowButton;
    // With the screen ending at 320 and a button from 280 to 300, y is 310 and 326.5 is too low,
    // so the message goes to 263.5 and the bar to 270, 10 above the button.
    if (y + barBelowMessage + messageBelowButton > screen.screenEdgeY) y = button.yMin - messageBelowButton - barBelowMessage;
    gate.unlockMessage->x = x;
    gate.unlockMessage->y = y;
    gate.unlockBar->x = x;
    gate.unlockBar->y = y + barBelowMessage;
}

}  // namespace

void buildHoldPrompt(core::Game& game) {
    auto& gate = game.menus.holdGate;
    gate.unlockMessage = game.rt.newImage(game.rt.stage(), "Images/UI/threeSecondMessage.png", 188, 15);
    gate.unlockMessage->tint = core::textGrey;
    gate.unlockMessage->alpha = 0;
    gate.unlockBar = game.rt.newRect(game.rt.stage(), 0, 0, 10, 2);
    gate.unlockBar->xScale = barEmptyScale;
    gate.unlockBar->alpha = 0;
    placePromptAtTop(game);
}

void placePromptAtTop(core::Game& game) {
    auto& gate = game.menus.holdGate;
    const auto& screen = game.screen;
    gate.unlockMessage->x = screen.halfW;
    gate.unlockMessage->y = screen.screenOriginY + 15;
    gate.unlockBar->x = screen.halfW;
    // 21.5 is the message's 15 plus barBelowMessage, so these must change together.
    gate.unlockBar->y = screen.screenOriginY + 21.5;
}

void fadeInUnlockMessage(core::Game& game, const engine::DisplayObject* held) {
    auto& gate = game.menus.holdGate;
    if (held) placeAtButton(game, *held);
    // A page opened after the title (the parents' pages) stands above where the prompt was made.
    gate.unlockMessage->toFront();
    gate.unlockBar->toFront();
    engine::TweenSpec show{.values = {.alpha = 1}, .time = core::fadeMs, .easing = engine::Easing::outExpo};
    game.rt.tweenTo(gate.unlockMessage, show);
    game.rt.tweenTo(gate.unlockBar, show);
    gate.barTrans.reset();
    gate.barTrans = game.rt.own(game.rt.tweenTo(gate.unlockBar, {.values = {.xScale = barFullScale}, .time = barGrowMs}));
}

void fadeOutUnlockMessage(core::Game& game) {
    auto& gate = game.menus.holdGate;
    // Growth stops before the shrinking starts, as both set xScale.
    gate.barTrans.reset();
    cancelPromptFade(game);
    // The handles are kept so that a new hold can cancel this fade.
    gate.holdMessageTrans = game.rt.own(game.rt.tweenTo(gate.unlockMessage, {.values = {.alpha = 0}, .time = core::fadeMs, .easing = engine::Easing::outExpo}));
    gate.holdImageTrans = game.rt.own(game.rt.tweenTo(
        gate.unlockBar, {.values = {.xScale = barEmptyScale, .alpha = 0}, .time = core::fadeMs, .easing = engine::Easing::outExpo}));
}

void cancelPromptFade(core::Game& game) {
    auto& gate = game.menus.holdGate;
    gate.holdMessageTrans.reset();
    gate.holdImageTrans.reset();
}

void clearHold(core::Game& game) {
    auto& screen = game.screenState;
    screen.hold = false;
    screen.holdTimer.reset();
}

void startHold(core::Game& game, std::function<void()> action, const engine::DisplayObject* held) {
    auto& screen = game.screenState;
    // With parentsButtonDelay off no prompt is shown, but the wait of parentsHold is the same.
    if (game.settings.parentsButtonDelay) fadeInUnlockMessage(game, held);
    screen.holdTimer = game.rt.own(game.rt.after(game.tunables.parentsHold, [&game, action = std::move(action)] {
        if (!game.screenState.hold) return;
        action();
        clearHold(game);
        click(game);
        fadeOutUnlockMessage(game);
    }));
}

void breakHold(core::Game& game) {
    clearHold(game);
    fadeOutUnlockMessage(game);
}

void click(core::Game& game) { level::playReservedChannel(game, game.sounds.clickSound, content::channel::menuClick); }

void holdWhileKeyDown(core::Game& game, bool pressed, std::function<void()> action, const engine::DisplayObject* held) {
    // A release is handled before the buttonsActive test, so a hold ends even if the buttons were
    // switched off meanwhile.
    if (!pressed) return breakHold(game);
    if (!game.screenState.buttonsActive) return;
    game.screenState.hold = true;
    cancelPromptFade(game);
    // An earlier hold may have left the prompt beside a button.
    if (!held) placePromptAtTop(game);
    startHold(game, std::move(action), held);
}

}  // namespace menus
