#include "games/help/pointing_hand.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "games/right_card.h"
#include "level/cursor.h"

namespace games {

namespace {

constexpr double nodMs = 900;
constexpr double nodUnits = 5;  // along the finger, up and to the left

// The game's own hand, when it shows on the right card, already points there: one hand is enough.
bool cursorPointsAt(const core::Game& game, const core::CardRef& card) {
    const auto& cursor = game.cursorState;
    return cursor.cursor && cursor.cursor->alpha > 0 && cursor.targetCard == card;
}

void pointAt(core::Game& game, engine::Image& hand) {
    auto card = rightCardNow(game);
    auto* group = hand.parent();
    if (!card || !group || cursorPointsAt(game, card)) {
        hand.alpha = 0;
        return;
    }
    auto at = group->contentToLocal(level::handPointFor(*card, hand.xScale));
    double phase = std::fmod(game.rt.now(), nodMs) / nodMs;
    double nod = nodUnits * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase));
    hand.x = at.x - nod;
    hand.y = at.y - nod;
    hand.alpha = 1;
    hand.toFront();
}

// On a remote device the hand is the one the child steers: once it is back after the wrong pick (the gate
// open again), it stands on the right card, from where the child may still move it anywhere.
void steerCursorToRightCard(core::Game& game) {
    auto waiting = std::make_shared<engine::FrameListenerHandle>();
    *waiting = game.rt.addFrameListenerFor(game.layers.cardGroup, [&game, waiting] {
        const auto& cursor = game.cursorState.cursor;
        if (!game.screenState.buttonsActive || !cursor || cursor->alpha == 0) return;
        game.rt.removeFrameListener(*waiting);
        if (auto card = rightCardNow(game)) level::showCursorOn(game, card);
    });
}

}  // namespace

void pointAtRightCard(core::Game& game) {
    auto& cards = game.layers.cardGroup;
    if (!cards) return;
    if (game.isRemote()) return steerCursorToRightCard(game);
    if (cards->findByName(helpHandName)) return;
    auto hand = game.rt.newImage(*cards, level::handPicture, level::handSize, level::handSize);
    hand->name = helpHandName;
    hand->xScale = hand->yScale = game.tunables.scaleCards;
    pointAt(game, *hand);
    game.rt.addFrameListenerFor(hand, [&game, hand] {
        if (hand) pointAt(game, *hand);
    });
}

}  // namespace games
