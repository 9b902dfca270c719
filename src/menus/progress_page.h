#pragma once

#include "core/game.h"

namespace menus {

// The parents' page of a child's progress: the child who plays now comes first; with several children the
// arrows (or the left and right keys) go round the family. The Export button (or the pick key) writes the
// child's answers for a spreadsheet. Each child's files are read when the page shows them, never in play.
void enterProgressPage(core::Game& game, core::Screen previous);
void leaveProgressPage(core::Game& game, core::Screen next);
// Shows the next child of the family (step 1) or the one before (step -1).
void showOtherChild(core::Game& game, int step);
// Exports the answers of the child shown and says on the page where they went.
void exportShownChild(core::Game& game);

}  // namespace menus
