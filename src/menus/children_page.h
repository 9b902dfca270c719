#pragma once

#include "core/game.h"

namespace menus {

// The parents' "Children" page: the family's pictures and names; a child is added, renamed, given
// another picture or (after a second hold) removed, and each change is written at once.
void enterChildrenPage(core::Game& game, core::Screen previous);
void leaveChildrenPage(core::Game& game, core::Screen next);
// Back closes the name or the pictures when one is open (true); with only the list up it is not the
// page's (false).
bool childrenPageStepsBack(core::Game& game);

}  // namespace menus
