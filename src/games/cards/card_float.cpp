/*
 * Bobs and rocks the cards whose ids are in floaters, driven by one frame listener on the card
 * group. startFloating adds an id and creates the listener if none is held; stopFloating drops it
 * with the last id.
 */
#include "games/cards/card_float.h"

#include <algorithm>
#include <cmath>

namespace games {

namespace {
constexpr double bobPeriodFrames = 30;
}  // namespace

void startFloating(core::Game& game, int id) {
    auto& state = game.cardGame;
    state.floaters.push_back(id);
    if (state.cardFloat || !game.layers.cardGroup) return;
    state.cardFloat = game.rt.own(game.rt.addFrameListenerFor(game.layers.cardGroup, [&game] { cardFloat(game); }));
}

void stopFloating(core::Game& game, int id) {
    auto& floaters = game.cardGame.floaters;
    // Erases every copy of the id, so one call puts down a card that was started twice.
    std::erase(floaters, id);
    if (floaters.empty()) stopCardFloat(game);
}

void stopCardFloat(core::Game& game) {
    auto& state = game.cardGame;
    state.cardFloat.reset();
}

void cardFloat(core::Game& game) {
    const auto& tunables = game.tunables;
    for (int id : game.cardGame.floaters) {
        for (const auto& card : game.cardGame.cards) {
            if (!card || card->id != id || !card->object) continue;
            auto& object = *card->object;
            card->frame += 1;
            // Set from initY rather than added to, so the height cannot drift; one bob takes 2π ×
            // 30, about 188 frames.
            object.y = card->initY + tunables.floatRange * std::sin(card->frame / bobPeriodFrames);
            // Calm motion lets a picked card bob without rocking.
            if (!game.savedData.calmMotion) object.rotation += tunables.rotationRange * std::cos(card->frame / tunables.rotationRate);
            if (card->textGroup) {
                card->textGroup->y = object.y + card->textOffset.y;
                card->textGroup->rotation = object.rotation;
            }
        }
    }
}

}  // namespace games
