#include "app/hooks.h"

#include "games/cards/card_hints.h"
#include "games/counting/counting_game.h"
#include "games/matching/matching_game.h"
#include "menus/title_screen.h"

namespace app {

void fillHooks(core::Game& game) {
    game.hooks.showTitle = [&game] { menus::title(game); };
    // The level run's idle clock counts the frames; at its moment the matching game gives its hint.
    game.hooks.games.wiggle = games::wiggle;
    game.hooks.games.flipOne = games::flipOne;
    game.hooks.games.addMatchCards = games::AddMatchCards;
    game.hooks.games.addCountingGame = games::AddCountingGame;
}

}  // namespace app
