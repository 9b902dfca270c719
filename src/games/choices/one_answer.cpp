/*
 * Takes a pick in a game with a single right card. A wrong card falls away and a timer closes its
 * gap; a right one sets the flag that blocks further picks, cancels the timers of an earlier wrong
 * pick and ends in the landing callback from the rules.
 */
#include "games/choices/one_answer.h"

#include "content/channels.h"
#include "games/choices/choice_motion.h"
#include "games/choices/choice_row.h"
#include "games/pick_report.h"
#include "level/instructions.h"
#include "level/sound_player.h"

namespace games {

namespace {

constexpr double fixCardsMs = 550;

}  // namespace

void cancelWrongPickSteps(core::Game& game) {
    auto& state = game.choices;
    state.fixCardsTimer.reset();
    state.buttonsActiveTimer.reset();
    state.showCursorTimer.reset();
}

void pickOneAnswer(core::Game& game, const core::CardRef& card, const OneAnswerRules& rules) {
    if (!game.screenState.buttonsActive || game.cardGame.correctAnswer || !card || !card->object) return;
    bool right = rules.isRight(*card);
    reportPick(game, oneAnswerProblem(game), *card, right);
    acceptPick(game);
    stopTaking(*card);
    if (!right) {
        equationWrong(game, card);
        level::playReservedChannel(game, game.sounds.wrongSound, content::takeWrongChannel(game.tunables));
        // Copied because the rules come by reference and may be gone when the timer fires.
        double cursorDelay = rules.cursorDelay;
        game.choices.fixCardsTimer = game.rt.own(game.rt.afterFor(game.layers.cardGroup, fixCardsMs, [&game, cursorDelay] {
            // Drops its own handle first, so a later cancel does not act on a timer that has run.
            game.choices.fixCardsTimer.reset();
            closeGap(game, 1, cursorDelay);
        }));
        return;
    }
    // Set before the animation starts, so further picks are turned away at the top of this method.
    game.cardGame.correctAnswer = 1;
    cancelWrongPickSteps(game);
    stopTakingAll(game);
    level::playReservedChannel(game, game.sounds.flipSound, content::channel::cardFlip);
    level::silenceInstruction(game);
    bool toFront = rules.cardsToFrontAtVoice;
    popCard(game, card, {.atVoice = [&game, toFront] {
                             if (toFront && game.layers.cardGroup) game.layers.cardGroup->toFront();
                         },
                         .onLanding = [card, landing = rules.onLanding] { landing(card); }});
}

}  // namespace games
