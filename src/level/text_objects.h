#pragma once

#include "core/game.h"

namespace level {

// The font's name: its file name on Android, its family name everywhere else.
std::string fontName(const core::Game& game);

// Creates the shared text objects of the level introduction, the equation row and the question lines,
// all transparent at first. Needs the layers instructions, equationGroup and questionGroup.
void loadFonts(core::Game& game);

}  // namespace level
