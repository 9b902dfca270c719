#pragma once

#include <string>

#include "core/game.h"

namespace autoplay {

// The input a child gives, through the game's own input paths: touches and keys queued on the runtime
// (delivered at the start of the next frame), and on Fire TV the remote's keys as the relay names them.

// The canvas point at the centre of an object's picture.
engine::Point canvasCentre(const engine::DisplayObject& object);

void pressAt(core::Game& game, engine::Point point, int touchId);
void releaseAt(core::Game& game, engine::Point point, int touchId);

// The four directions that move the hand from card to card.
enum class Direction { left, right, up, down };
std::string keyName(Direction direction);

// The key a child presses to pick the card under the hand on this device.
std::string pickKeyName(const core::Game& game);

void keyDown(core::Game& game, const std::string& keyName);
void keyUp(core::Game& game, const std::string& keyName);

}  // namespace autoplay
