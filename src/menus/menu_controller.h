#pragma once

#include <optional>

#include "core/game.h"
#include "input/game_keys.h"

namespace menus {

// What reaches the menu controller: a touch on one of its named elements, or a key.
struct MenuEvent {
    std::optional<engine::TouchEvent> touch;
    std::optional<input::GameKey> key;
};

// The one dispatcher of the title screen's and the parents menu's buttons and of every back action. It
// never consumes an event, so the carousel hears the same keys.
void buttonTouched(core::Game& game, const MenuEvent& event);

// Sends the element's touches to buttonTouched.
void listenAsMenuButton(core::Game& game, const engine::Ref<engine::Image>& element);
// A button that acts only when held for the hold time, with the hold prompt at the button; sliding off or
// letting go breaks the hold.
void listenAsHoldButton(core::Game& game, const engine::Ref<engine::DisplayObject>& element, std::function<void()> action);
// On remote and controller builds every key reaches buttonTouched, for the whole run.
void listenForMenuKeys(core::Game& game);
// What a press on the on-screen back button does (a touch build's Escape key).
void pressBackButton(core::Game& game);

}  // namespace menus
