#pragma once

#include "core/game.h"

namespace menus {

// Who plays, as the title shows it in a family of two or more: the child's small picture in the lower
// left corner, where no button of the title stands.

// Shows the picture of the child who plays now (a family of one shows none).
void showPlayingChild(core::Game& game);
void hidePlayingChild(core::Game& game);
// Keeps the picture in its corner when the screen changes shape.
void placePlayingChild(core::Game& game);

}  // namespace menus
