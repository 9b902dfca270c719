#pragma once

#include <algorithm>
#include <functional>

#include "core/game.h"

namespace games {

// The feel of a touched card, the same in every game: it swells by popScale over popMs and settles, hops
// up by hopUp and lands hopDown lower over hopMs each, and starts floating again floatDelayMs later.
inline constexpr double popScale = 1.5;
inline constexpr double popMs = 100;
inline constexpr double hopMs = 150;
inline constexpr double hopUp = 20;
inline constexpr double hopDown = 25;
inline constexpr double floatDelayMs = 100;
// A new row of cards takes touches this long after it starts sliding in.
inline constexpr double armDelayMs = 550;
// A spoken card's rest fades away this fast once the round is decided.
inline constexpr double restFadeMs = 150;

// Card timers belong to the card layer, so clearing the board cancels them.
inline void afterOnCards(core::Game& game, double ms, std::function<void()> action) {
    game.rt.afterFor(game.layers.cardGroup, ms, std::move(action));
}

// Whether the card is still one of the dealt cards (a touch may arrive for a card already cleared).
inline bool isDealtCard(const core::Game& game, const core::CardRef& card) {
    const auto& cards = game.cardGame.cards;
    return card && std::find(cards.begin(), cards.end(), card) != cards.end();
}

}  // namespace games
