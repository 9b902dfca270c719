#pragma once

#include <vector>

#include "core/game.h"
#include "input/game_keys.h"

namespace menus {

// One button of the TV builds' parents' area and the screen it opens.
struct ParentsAreaEntry {
    const char* label;
    const char* name;
    core::Screen screen;
};

// The area's buttons, top to bottom.
const std::vector<ParentsAreaEntry>& parentsAreaEntries();

void enterParentsArea(core::Game& game, core::Screen previous);
void leaveParentsArea(core::Game& game, core::Screen next);

// On the TV builds' title the menu key (a controller's Start) held for the hold time opens the parents'
// area, with the hold prompt; letting go first breaks it. True when the key was that one there.
bool holdsMenuKeyForParents(core::Game& game, const input::GameKey& key);

}  // namespace menus
