#include "effects/sky.h"

#include "menus/title_screen.h"

namespace effects {

void bgAnimationStart(core::Game& game) {
    if (game.screenState.currentState == "title") menus::title(game);
}

}  // namespace effects
