/*
 * Makes a card from one scaled image and a sound; its id, position and touch handling are left for
 * the caller to set.
 */
#include "games/cards/picture_card.h"

namespace games {

core::CardRef pictureCard(core::Game& game, engine::Group& group, const std::string& picture, engine::SoundRef sound) {
    auto card = std::make_shared<core::Card>();
    double scale = game.tunables.scaleCards;
    card->object = game.rt.newImage(group, "Images/" + picture + ".png", pictureCardWidth * scale, pictureCardHeight * scale);
    card->sound = std::move(sound);
    return card;
}

}  // namespace games
