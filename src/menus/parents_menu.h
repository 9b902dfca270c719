#pragma once

#include "core/game.h"

namespace menus {

// Builds the parents menu, parked off screen: the music, sounds and promotion switches, the rate button
// (on builds with a store to rate in) and the privacy button.
void buildParentsMenu(core::Game& game);
void showParentsMenuCaption(core::Game& game);
// Whether the build has a store page to rate.
bool hasRateButton(const core::Game& game);

}  // namespace menus
