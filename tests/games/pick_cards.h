#pragma once

#include "autoplay/strategy.h"
#include "games/choices/choice_tap.h"

namespace games_tests {

// The right card as the bot sees it, from the game's state alone.
inline core::CardRef rightCardOf(const core::Game& game) {
    return autoplay::knownStrategies().at(game.options.gameplayMode()).rightCard(game);
}

// A card that a pick now takes as wrong; none when every card left is right or waits for a later blank.
inline core::CardRef wrongCardOf(const core::Game& game) {
    auto strategy = autoplay::knownStrategies().at(game.options.gameplayMode());
    auto right = strategy.rightCard(game);
    bool choices = game.options.gameplayMode() == core::GameplayMode::equation ||
                   (game.options.gameplayMode() == core::GameplayMode::question && game.options.question().numAnswers == 2);
    for (const auto& card : strategy.pickableCards(game)) {
        if (card == right) continue;
        // A card that fits a later blank is neither right nor wrong: nothing shows, as for any wait.
        if (choices && games::judgeChoice(games::currentEquation(game), card->id, games::cardsInPlay(game, card)) !=
                           games::Verdict::wrong)
            continue;
        return card;
    }
    return nullptr;
}

}  // namespace games_tests
