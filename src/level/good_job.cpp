/*
 * Leads from a won game to the next one or to the end of the level. goodJobSequence settles the
 * practice problem, counts the stop and either celebrates or praises; praise sets a short timer
 * for goodJobSequenceClose, which advances the counters and schedules the clearing and the next
 * game. The progress they share is in levelRun. There numGamesLeft counts stops, not games: a game
 * whose nextWaypoint option is false leaves it unchanged.
 */
#include "level/good_job.h"

#include "content/channels.h"
#include "content/records.h"
#include "core/input_gate.h"
#include "level/celebration.h"
#include "level/game_clear.h"
#include "level/game_setup.h"
#include "level/level_close.h"
#include "level/path_player.h"
#include "engine/forget.h"
#include "core/look.h"
#include "level/sound_player.h"
#include "practice/level_stars.h"
#include "practice/returned_problems.h"

namespace level {

namespace {

constexpr double closeDelayMs = 50;
constexpr int praiseVoices = 5;  // the last praise voice is kept for other moments
const engine::Color litMarker = engine::Color::fromRgb255(254, 237, 44);

// Two counters, both from 1, are at work: currentWaypoint picks the leg to walk and advances here,
// while curWaypoint picks the number to light and advances only in goodJobSequenceClose. Marker 1
// lights the first path text; a marker outside the list lights none.
void walkToNextStop(core::Game& game) {
    auto& run = game.levelRun;
    const auto& map = *game.content->levelMap(run.level);
    const int leg = run.currentWaypoint;
    const int marker = run.curWaypoint;
    animateCharacter(game, run.gameIcon, map.waypoints.at(static_cast<std::size_t>(leg - 1)), pathAnimDone);
    if (marker >= 1 && marker <= static_cast<int>(run.gamePathText.size())) {
        run.gamePathText[static_cast<std::size_t>(marker - 1)]->tint = litMarker;
    }
    run.currentWaypoint += 1;
    game.levelRun.turns.currentEquationVO = 1;
}

void praise(core::Game& game) {
    const auto& voices = game.sounds.goodJobSounds;
    // With six voices the draw runs from 1 to 5 and the sixth is not used; with three it runs from
    // 1 to 3.
    int pick = game.rt.random().range(1, std::min(praiseVoices, voices.size()));
    if (voices.contains(pick)) level::playReservedChannel(game, voices[pick], content::channel::praise);
    if (game.options.gameplayMode() == core::GameplayMode::traditionalMatching) core::fadeOut(game.rt, game.cardGame.peekButton);
    core::fadeOut(game.rt, game.layers.backButton);
    core::makeButtonsInactive(game);
    if (game.screenState.currentState == core::Screen::game) {
        // The handle is kept in the run, so resetting goodJobTimer cancels a close that is still
        // waiting.
        game.levelRun.goodJobTimer = game.rt.own(game.rt.after(closeDelayMs, [&game] { goodJobSequenceClose(game); }));
    }
}

}  // namespace

void goodJobSequence(core::Game& game) {
    practice::settleProblem(game);
    auto& run = game.levelRun;
    bool stop = game.options.nextWaypoint;
    // Counted before the tests below: with 2 stops left the character walks on and praise follows,
    // with 1 left the count reaches 0, so there is no walk and the celebration starts.
    if (stop) run.numGamesLeft -= 1;
    if (run.numGamesLeft != 0 && stop) walkToNextStop(game);
    if (run.numGamesLeft == 0) {
        practice::finishStarVisit(game);
        run.levelWon = true;
        levelCelebration(game);
    } else {
        praise(game);
    }
}

void pathAnimDone(engine::Ref<engine::DisplayObject>) {}

}  // namespace level

namespace level {

namespace {
constexpr double clearGameMs = 700;
constexpr double nextGameMs = 900;

}  // namespace

void goodJobSequenceClose(core::Game& game) {
    auto& run = game.levelRun;
    if (game.options.nextWaypoint) run.curWaypoint += 1;
    run.curGame += 1;
    // Has to fire before nextGame at 900 ms, or it would remove the new game's cards. It is
    // scheduled ahead of the test below, so a closing level is cleared as well.
    game.rt.after(clearGameMs, [&game] { resetGameItems(game); });
    if (run.numGamesLeft == 0) {
        game.celebration.popBalloonCount = 1;
        run.levelCompleted = true;
        closeGameScreen(game);
        engine::removeAndForget(run.goodJobBackground);
        engine::removeAndForget(run.goodJobImage);
        return;
    }
    // The next game waits on a fade of the introduction's last line, long transparent by now.
    run.nextGameTween = game.rt.own(game.rt.tweenTo(game.texts.line5, {.values = {.alpha = 0},
                                                           .time = nextGameMs,
                                                           .easing = engine::Easing::outExpo,
                                                           .onComplete = [&game] {
                                                               // The finished tween's handle is let go before the
                                                               // next game is built.
                                                               game.levelRun.nextGameTween.reset();
                                                               nextGame(game);
                                                           }}));
}

}  // namespace level
