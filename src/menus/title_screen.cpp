#include "menus/title_screen.h"

#include "core/input_gate.h"

namespace menus {

void updatePromo(core::Game& game) {
    bool shown = !game.isRemote() && game.savedData.enablePromo;
    game.rt.print(shown ? "promotion badge on" : "promotion badge off");
}

void loadMenu(core::Game& game) { game.screenState.titleCanPlay = true; }

void title(core::Game& game) { core::makeButtonsActive(game); }

}  // namespace menus
