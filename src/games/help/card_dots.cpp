#include "games/help/card_dots.h"

#include "games/right_card.h"

namespace games {

namespace {

constexpr double stripWidthOfCard = 0.78;
constexpr double stripAspect = 29.0 / 82.0;
constexpr double belowDigits = 3;

void dotCard(core::Game& game, core::Card& card) {
    const auto& strips = game.vocabulary.dotImages;
    if (!card.textGroup || !strips.contains(card.id) || card.textGroup->findByName(cardDotsName)) return;
    auto& digits = *card.textGroup;
    auto bounds = digits.localContentBounds();
    double width = card.object->width() * stripWidthOfCard;
    double height = width * stripAspect;
    auto strip = game.rt.newImage(digits, "Images/" + strips[card.id] + ".png", width, height);
    strip->name = cardDotsName;
    strip->x = (bounds.xMin + bounds.xMax) / 2;
    // The digits' group centres itself on what it holds: with the dots below, the digits rise by half the
    // strip and the pair stands in the middle of the card.
    strip->y = bounds.yMax + belowDigits + height / 2;
}

}  // namespace

void showCardDots(core::Game& game) {
    for (const auto& card : game.cardGame.cards)
        if (stillInPlay(game, *card)) dotCard(game, *card);
}

}  // namespace games
