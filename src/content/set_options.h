#pragma once

#include "core/game.h"

namespace content {

// Decodes the record of game curGame of the current level into the game options, making the record's
// random choices with the rules that keep a choice from coming up twice in a row.
void setOptions(core::Game& game);

}  // namespace content
