#pragma once

#include "core/game.h"

namespace menus {

// While a save file cannot be written, a small still line in the lower left corner says so, for a parent;
// it goes once saving works again. It moves and sounds nothing, so that a child playing is not alarmed.
void showSavingState(core::Game& game);

}  // namespace menus
