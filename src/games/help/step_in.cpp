#include "games/help/step_in.h"

#include "games/equation/add_equation.h"
#include "games/help/card_dots.h"
#include "games/help/count_aloud.h"
#include "games/help/pointing_hand.h"
#include "level/instructions.h"
#include "practice/help.h"

namespace games {

namespace {

constexpr double rowClosedMs = 700;  // the wrong card has fallen and the row has closed up

// Once the row has closed up the problem is heard again, a counting question as its things counted aloud.
// It is a voice of the question: a pick before then cancels it.
void sayAgain(core::Game& game) {
    if (!game.layers.cardGroup) return;
    game.levelRun.questionAudioTimer = game.rt.own(game.rt.afterFor(game.layers.cardGroup, rowClosedMs, [&game] {
        game.levelRun.questionAudioTimer.reset();
        if (countsPictures(game)) {
            countPicturesAloud(game);
        } else {
            level::playInstructionsAudio(game, true);
        }
    }));
}

}  // namespace

void wrongPickSeen(core::Game& game) {
    practice::noteWrongPick(game);
    int wrongPicks = game.kindState.tries.wrongPicks;
    if (wrongPicks == practice::wrongPicksBeforeHelp) {
        showCardDots(game);
        if (game.options.gameplayMode() == core::GameplayMode::equation) showEquationDots(game);
        sayAgain(game);
    }
    if (wrongPicks >= practice::wrongPicksBeforeHand) pointAtRightCard(game);
}

}  // namespace games
