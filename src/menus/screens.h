#pragma once

#include "core/game.h"

namespace menus {

// The one way from screen to screen (title, carousel, parents menu, level): the screen that is up leaves,
// told which comes next; the screen changes with the input gate shut; the next screen enters, told which
// went. Each screen opens the gate itself once it is ready for a child's input. A change to the screen
// already up does nothing. A new screen says how it leaves and enters in screens.cpp.
void changeScreen(core::Game& game, core::Screen next);

}  // namespace menus
