#pragma once

#include "core/game.h"

namespace menus {

// The promotion panel of the title screen: the store's picture and link, parked above the screen.
void updatePromo(core::Game& game);
// Builds the title screen with the back button, the hold prompt and the parents menu, and listens for the
// controller's keys for the whole run.
void loadMenu(core::Game& game);
// Brings the title screen in; its last step opens the input gate.
void title(core::Game& game);
void titleAnimation2(core::Game& game);
// The play arrow fades and stops swaying.
void closeMenu(core::Game& game);
void slideInPromo(core::Game& game);
void slideOutPromo(core::Game& game);

// Whether this build shows the promotion panel and the for-parents button at all.
bool showsParentsButton(const core::Game& game);
// Whether this build has another app to promote at all (the switch aside).
bool hasPromotedApp(const core::Game& game);

}  // namespace menus
