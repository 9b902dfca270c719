#include "games/choices/one_answer.h"

#include "content/channels.h"
#include "content/sounds.h"
#include "games/choices/choice_motion.h"
#include "games/choices/choice_row.h"
#include "games/pick_report.h"
#include "level/instructions.h"

namespace games {

namespace {

constexpr double fixCardsMs = 550;

void cancel(core::Game& game, std::optional<engine::TimerHandle>& timer) {
    if (timer) game.rt.cancel(*timer);
    timer.reset();
}

}  // namespace

void cancelWrongPickSteps(core::Game& game) {
    auto& state = game.choices;
    cancel(game, state.fixCardsTimer);
    cancel(game, state.buttonsActiveTimer);
    cancel(game, state.showCursorTimer);
}

void pickOneAnswer(core::Game& game, const core::CardRef& card, const OneAnswerRules& rules) {
    if (!game.screenState.buttonsActive || game.cardGame.correctAnswer || !card || !card->object) return;
    bool right = rules.isRight(*card);
    reportPick(game, oneAnswerProblem(game), *card, right);
    acceptPick(game);
    stopTaking(*card);
    if (!right) {
        equationWrong(game, card);
        content::playReservedChannel(game, game.sounds.wrongSound, content::takeWrongChannel(game.tunables));
        double cursorDelay = rules.cursorDelay;
        game.choices.fixCardsTimer = game.rt.afterFor(game.layers.cardGroup, fixCardsMs, [&game, cursorDelay] {
            game.choices.fixCardsTimer.reset();
            closeGap(game, 1, cursorDelay);
        });
        return;
    }
    game.cardGame.correctAnswer = 1;
    cancelWrongPickSteps(game);
    stopTakingAll(game);
    content::playReservedChannel(game, game.sounds.flipSound, content::channel::cardFlip);
    game.rt.audio().stop(content::channel::instruction);
    level::cancelQuestionAudio(game);
    bool toFront = rules.cardsToFrontAtVoice;
    popCard(game, card, {.atVoice = [&game, toFront] {
                             if (toFront && game.layers.cardGroup) game.layers.cardGroup->toFront();
                         },
                         .onLanding = [card, landing = rules.onLanding] { landing(card); }});
}

}  // namespace games
