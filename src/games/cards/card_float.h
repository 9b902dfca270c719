#pragma once

#include "core/game.h"

namespace games {

// A picked card floats: it bobs around its rest height and rocks gently until it is put down.
void startFloating(core::Game& game, int id);
// Takes the card out of the float; the float stops when no card floats.
void stopFloating(core::Game& game, int id);
// Stops the float of every card (the floating ids are kept).
void stopCardFloat(core::Game& game);
// One frame of the float.
void cardFloat(core::Game& game);

}  // namespace games
