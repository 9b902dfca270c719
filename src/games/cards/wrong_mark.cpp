/*
 * Marks a wrong pick by shaking the card and laying a temporary cross over it, which leaves the
 * card itself in play.
 */
#include "games/cards/wrong_mark.h"

#include "games/cards/card_hints.h"

namespace games {

namespace {

constexpr double shakeMs = 400;
constexpr double crossShownMs = 500;
constexpr double crossFadeMs = 200;

}  // namespace

void markWrongOnBoard(core::Game& game, const core::CardRef& card) {
    if (!card || !card->object || !game.layers.cardGroup) return;
    startWiggle(game, card, shakeMs);
    auto cross = game.rt.newImage(*game.layers.cardGroup, "Images/UI/cardX.png", wrongCrossWidth, wrongCrossHeight);
    cross->name = wrongMarkName;
    cross->x = card->object->x;
    cross->y = card->object->y;
    // The cross stays opaque for 500 ms, fades over 200 ms and is then removed, about 700 ms after
    // the pick.
    game.rt.tweenTo(cross, {.values = {.alpha = 0}, .time = crossFadeMs, .delay = crossShownMs, .onComplete = [cross] {
                                if (cross) cross->removeSelf();
                            }});
}

}  // namespace games
