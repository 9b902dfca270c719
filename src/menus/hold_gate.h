#pragma once

#include <functional>

#include "core/game.h"

namespace menus {

// Builds the hold prompt (the message and its progress bar) above the title screen.
void buildHoldPrompt(core::Game& game);
// Shows the prompt, at the held button when there is one, and grows the bar from its current width to full
// over the hold time.
void fadeInUnlockMessage(core::Game& game, const engine::DisplayObject* held = nullptr);
// Puts the prompt back at the top of the screen, where a hold without a button shows it.
void placePromptAtTop(core::Game& game);
// Hides the prompt: the bar shrinks back and fades; safe when nothing is shown.
void fadeOutUnlockMessage(core::Game& game);
// A new press interrupts a prompt that is fading out.
void cancelPromptFade(core::Game& game);

// Starts a hold: when the press is still held after parentsHold ms, the action runs, the click sounds and
// the prompt goes.
void startHold(core::Game& game, std::function<void()> action, const engine::DisplayObject* held = nullptr);
// A key held as a finger holds: its press starts the hold (while the buttons take input), its release breaks
// it. The prompt shows at `held`, or at the top of the screen when no button is held.
void holdWhileKeyDown(core::Game& game, bool pressed, std::function<void()> action, const engine::DisplayObject* held = nullptr);
// The finger left or slid off: the hold can no longer complete.
void breakHold(core::Game& game);
// Ends the pending hold without running it (hold false, timer cancelled).
void clearHold(core::Game& game);

// The menu click on channel 8.
void click(core::Game& game);

}  // namespace menus
