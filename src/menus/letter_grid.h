#pragma once

#include <functional>

#include "core/game.h"

namespace menus {

// The TV builds' way to type a name: the letters, a space, delete and done on a grid the hand moves over
// with the arrows. A letter that starts a word is typed as a capital, the others small, as names are
// written. Its keys become the page's stops.
void buildLetterGrid(core::Game& game, engine::Group& dialog, engine::TextEntry& entry, std::function<void()> changed,
                     std::function<void()> done, std::function<void()> cancel);

}  // namespace menus
