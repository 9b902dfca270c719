#pragma once

#include "core/game.h"

namespace core {

// The one way from screen to screen: the screen that is up leaves (told which comes next), the screen
// changes with the input gate shut, and the next screen enters (told which went). Each screen opens the
// gate again itself, once it is ready for a child's input. A change to the screen already up does nothing.
void changeScreen(Game& game, Screen next);

}  // namespace core
