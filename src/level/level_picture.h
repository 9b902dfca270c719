#pragma once

#include "core/game.h"

namespace level {

// Builds the level picture, its numbered stops, the goal star and the walking character.
void startGame(core::Game& game);

}  // namespace level
