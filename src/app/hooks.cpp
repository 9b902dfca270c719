/*
 * Stores functions of the menus, games and effects in the hook slots of core::Game, so lower code
 * that holds only the game can call up into them. fillHooks goes through the slots once, with
 * helpers for the carousel and answer parts. Menu and presenter slots get lambdas that capture the
 * game by reference, so that Game must outlive its hooks and stay at one address.
 */
#include "app/hooks.h"

#include "app/answer_writer.h"
#include "effects/presenter.h"
#include "games/cards/card_hints.h"
#include "games/counting/counting_game.h"
#include "games/matching/matching_game.h"
#include "games/equation/add_equation.h"
#include "games/question/add_question.h"
#include "games/sequence/add_sequence.h"
#include "menus/carousel.h"
#include "menus/menu_controller.h"
#include "menus/save_sign.h"
#include "menus/title_screen.h"

namespace app {

namespace {

void fillCarouselHooks(core::Game& game) {
    auto& carousel = game.hooks.carousel;
    carousel.showAgain = [&game] { menus::selectAnimation1(game); };
    carousel.itemLevel = [&game](int offset) { return menus::carouselItemLevel(game, offset); };
    carousel.starPop = [&game] { menus::starPop(game); };
    carousel.starSettle = [&game] { menus::starSettle(game); };
    carousel.stepToNext = [&game] { menus::stepToNext(game); };
    carousel.nextStopsSnoring = [&game] { menus::nextStopsSnoring(game); };
    carousel.nextWakes = [&game] { menus::nextWakes(game); };
    carousel.nextOpensEyes = [&game] { menus::nextOpensEyes(game); };
}

}  // namespace

void fillHooks(core::Game& game) {
    // startLevelAfterTitle wraps whatever stands in this slot, so it has to run after fillHooks:
    // run earlier, its wrapper would be overwritten here.
    game.hooks.showTitle = [&game] { menus::title(game); };
    game.hooks.backButton = [&game] { menus::pressBackButton(game); };
    game.hooks.savingChanged = [&game] { menus::showSavingState(game); };
    // The level run's idle clock counts the frames; at its moment the matching game gives its hint.
    game.hooks.games.wiggle = games::wiggle;
    game.hooks.games.flipOne = games::flipOne;
    game.hooks.games.addMatchCards = games::AddMatchCards;
    game.hooks.games.addCountingGame = games::AddCountingGame;
    game.hooks.games.addEquation = games::AddEquation;
    game.hooks.games.addQuestionGame = games::AddQuestionGame;
    game.hooks.games.addSequenceGame = games::AddSequenceGame;
    fillCarouselHooks(game);
    fillAnswerHook(game);
    game.hooks.presenter.enter = [&game](double x, double scale) { effects::startCharAnim(game, x, scale); };
    // Callers of leave cannot choose how the character goes: the mode is fixed to fade here.
    game.hooks.presenter.leave = [&game] { effects::removeCharAnim(game, effects::LeaveMode::fade); };
}

}  // namespace app
