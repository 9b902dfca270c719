#include "app/hooks.h"

#include "menus/title_screen.h"

namespace app {

void fillHooks(core::Game& game) {
    game.hooks.showTitle = [&game] { menus::title(game); };
}

}  // namespace app
