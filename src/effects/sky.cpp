#include "effects/sky.h"

namespace effects {

void bgAnimationStart(core::Game& game) {
    if (game.screenState.currentState == core::Screen::title) core::callHook(game.hooks.showTitle);
}

}  // namespace effects
