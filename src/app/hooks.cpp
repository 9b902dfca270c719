#include "app/hooks.h"

#include "games/cards/card_hints.h"
#include "games/equation/add_equation.h"
#include "games/question/add_question.h"
#include "games/sequence/add_sequence.h"
#include "menus/title_screen.h"

namespace app {

void fillHooks(core::Game& game) {
    game.hooks.showTitle = [&game] { menus::title(game); };
    game.hooks.games.wiggle = games::wiggle;
    game.hooks.games.flipOne = games::flipOne;
    game.hooks.games.addEquation = games::AddEquation;
    game.hooks.games.addQuestionGame = games::AddQuestionGame;
    game.hooks.games.addSequenceGame = games::AddSequenceGame;
}

}  // namespace app
