#pragma once

#include "core/game.h"

namespace menus {

// The promotion badge of the title screen (touch devices with the promotion switched on).
void updatePromo(core::Game& game);
// Builds the title screen and the parents menu.
void loadMenu(core::Game& game);
// Brings the title screen in; its last step opens the input gate.
void title(core::Game& game);

}  // namespace menus
