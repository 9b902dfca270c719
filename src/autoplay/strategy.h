#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/game.h"

namespace autoplay {

// What the bot knows about one kind of game, read from the running game's state alone.
struct Strategy {
    // The card a right pick touches now; none while there is nothing to pick.
    std::function<core::CardRef(const core::Game&)> rightCard;
    // The cards a pick may touch now, right or wrong; when empty, every card shown on screen.
    std::function<std::vector<core::CardRef>(const core::Game&)> pickableCards;
};

using StrategyTable = std::map<core::GameplayMode, Strategy>;

// The strategies of every kind of game the bot has been taught; each kind of game adds its entry here.
StrategyTable knownStrategies();

// The current game's cards whose pictures are shown on the visible screen.
std::vector<core::CardRef> cardsOnScreen(const core::Game& game);

// The kind of game, as a report names it.
std::string kindName(core::GameplayMode mode);

}  // namespace autoplay
