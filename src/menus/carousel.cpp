#include "menus/carousel.h"

namespace menus {

namespace {
// The carousel waits off to the right until Play brings it in.
constexpr double offScreenX = 1000;
}  // namespace

void loadSelectScreen(core::Game& game) {
    if (game.layers.mainContainer) game.layers.mainContainer->removeSelf();
    game.layers.mainContainer = game.rt.newGroup(game.rt.stage());
    game.layers.mainContainer->x = offScreenX;
}

}  // namespace menus
