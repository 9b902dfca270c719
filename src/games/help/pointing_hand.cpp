#include "games/help/pointing_hand.h"

#include <cmath>
#include <numbers>

#include "games/right_card.h"
#include "level/cursor.h"

namespace games {

namespace {

constexpr double nodMs = 900;
constexpr double nodUnits = 5;  // along the finger, up and to the left

void pointAt(core::Game& game, engine::Image& hand) {
    auto card = rightCardNow(game);
    auto* group = hand.parent();
    if (!card || !group) {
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

}  // namespace

void pointAtRightCard(core::Game& game) {
    auto& cards = game.layers.cardGroup;
    if (!cards || cards->findByName(helpHandName)) return;
    auto hand = game.rt.newImage(*cards, level::handPicture, level::handSize, level::handSize);
    hand->name = helpHandName;
    hand->xScale = hand->yScale = game.tunables.scaleCards;
    pointAt(game, *hand);
    game.rt.addFrameListenerFor(hand, [&game, hand] {
        if (hand) pointAt(game, *hand);
    });
}

}  // namespace games
