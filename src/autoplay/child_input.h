#pragma once

#include <functional>
#include <string>

#include "core/game.h"

namespace autoplay {

// The input a child gives, queued on the runtime's own input path and delivered at the start of the next
// frame: touches in canvas units, and key presses as the device's remote or controller sends them.

// The canvas point at the centre of an object's picture.
engine::Point canvasCentre(const engine::DisplayObject& object);

void pressAt(core::Game& game, engine::Point point, int touchId);
void releaseAt(core::Game& game, engine::Point point, int touchId);

// The four directions that move the hand from card to card.
enum class Direction { left, right, up, down };
std::string keyName(Direction direction);

// The key a child presses to pick the card under the hand: the controller's A button, a pick on every
// remote build.
std::string pickKeyName();
// The key that goes back a screen: the controller's B button, Back on every remote build.
std::string backKeyName();

// How a key the player means ("left", "right", "up", "down" or the pick key) is pressed and let go. The
// players press keys as the desktop's controller gives them; a test may press a keyboard's keys or send a
// controller's own events instead.
using KeySender = std::function<void(const std::string& keyName, bool pressed)>;
KeySender controllerKeys(core::Game& game);

}  // namespace autoplay
