#pragma once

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

void keyDown(core::Game& game, const std::string& keyName);
void keyUp(core::Game& game, const std::string& keyName);

}  // namespace autoplay
