/*
 * Keeps one small picture of the playing child in the title's lower left corner, made anew at each
 * showing and placed again on request.
 */
#include "menus/playing_child_picture.h"

#include "core/look.h"

namespace menus {

namespace {

constexpr double pictureSize = 52;
constexpr double cornerMargin = 8;

}  // namespace

void showPlayingChild(core::Game& game) {
    auto& picture = game.menus.title.playingChild;
    // A second showing without a hide between must not leave two pictures on the stage.
    if (picture) picture->removeSelf();
    picture = {};
    if (game.children.list.size() < 2) return;
    const auto& child = game.children.playing();
    picture = game.rt.newImage(game.rt.stage(), core::pictureFileOf(child), pictureSize, pictureSize);
    picture->name = "playingChild";
    picture->alpha = 0;
    placePlayingChild(game);
    game.rt.tweenTo(picture, core::easeOut({.alpha = 1}));
}

void hidePlayingChild(core::Game& game) { core::fadeOut(game.rt, game.menus.title.playingChild); }

void placePlayingChild(core::Game& game) {
    auto& picture = game.menus.title.playingChild;
    if (!picture) return;
    // x and y are the picture's centre, so it lies 8 + 52 / 2 = 34 units in from both edges.
    picture->x = game.screen.screenOriginX + cornerMargin + pictureSize / 2;
    picture->y = game.screen.screenEdgeY - cornerMargin - pictureSize / 2;
}

}  // namespace menus
