#pragma once

#include "core/game.h"

namespace core {

// Reads the family and settles who plays: the child the command line names (a new one is added with the
// next free picture, and the family file written and read back before anyone plays as them), else the
// first child. A family file that cannot be read is told and left as it is; the first child plays.
void loadFamily(Game& game);

}  // namespace core
