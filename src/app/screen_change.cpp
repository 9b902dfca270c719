#include "app/screen_change.h"

#include "app/startup.h"
#include "menus/playing_child_picture.h"
#include "menus/whos_playing.h"

namespace app {

namespace {

template <class Object>
void shift(const engine::Ref<Object>& object, double dx, double dy) {
    if (!object) return;
    object->x += dx;
    object->y += dy;
}

void followScreen(core::Game& game) {
    const core::ScreenMetrics before = game.screen;
    game.screen = computeScreenMetrics(game.rt.fit());
    // The screen stays centred on the canvas, so the right and bottom edges move against the left and top.
    const double left = game.screen.screenOriginX - before.screenOriginX;
    const double top = game.screen.screenOriginY - before.screenOriginY;
    shift(game.layers.backButton, left, top);
    shift(game.cardGame.peekButton, -left, top);
    auto& title = game.menus.title;
    shift(title.promo, left, top);
    title.promoY += top;
    shift(title.forParentsButton, -left, top);
    title.forParentsButtonX -= left;
    title.playArrowInitX -= left;
    menus::placePlayingChild(game);
    menus::layOutWhosPlayingCards(game);
    // The sun stands halfway between its place on the canvas and the left edge.
    shift(game.layers.sunGroup, left / 2, 0);
}

}  // namespace

void followScreenChanges(core::Game& game) {
    game.rt.setScreenChangeListener([&game] { followScreen(game); });
}

}  // namespace app
