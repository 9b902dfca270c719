#include "app/hooks.h"

#include "games/cards/card_hints.h"
#include "games/counting/counting_game.h"
#include "games/matching/matching_game.h"
#include "games/equation/add_equation.h"
#include "games/question/add_question.h"
#include "games/sequence/add_sequence.h"
#include "menus/title_screen.h"

namespace app {

void fillHooks(core::Game& game) {
    game.hooks.showTitle = [&game] { menus::title(game); };
    // The level run's idle clock counts the frames; at its moment the matching game gives its hint.
    game.hooks.games.wiggle = games::wiggle;
    game.hooks.games.flipOne = games::flipOne;
    game.hooks.games.addMatchCards = games::AddMatchCards;
    game.hooks.games.addCountingGame = games::AddCountingGame;
    game.hooks.games.addEquation = games::AddEquation;
    game.hooks.games.addQuestionGame = games::AddQuestionGame;
    game.hooks.games.addSequenceGame = games::AddSequenceGame;
}

}  // namespace app
