/*
 * Closes a level and gives the screen back to the carousel. closeGameScreen lays a snapshot of the
 * screen over a white layer, starts the live objects sliding away beneath it, and leaves their
 * removal to tearDown half a second later. A won run also passes through closeWonLevel, which
 * tells a first completion from a replay and saves. For a win, levelCompleted must be set before
 * the close begins.
 */
#include "level/level_close.h"

#include "content/channels.h"
#include "core/input_gate.h"
#include "core/save_data.h"
#include "effects/sky.h"
#include "level/after_level.h"
#include "level/cursor.h"
#include "level/game_clear.h"
#include "level/instructions.h"
#include "level/sound_player.h"
#include "engine/forget.h"
#include "core/look.h"

namespace level {

namespace {

// These delays count from the call of closeGameScreen. The teardown at 500 ms falls before the
// veil starts to clear at 1200 ms, the after-level sequence at 1600 ms after it.
constexpr double teardownMs = 500;
constexpr double afterLevelMs = 1600;
constexpr double titleMusicMs = 2800;
constexpr double replayFlagsMs = 3100;
constexpr double veilClearsMs = 1200;
constexpr double cardsAwayX = 800;

void tween(core::Game& game, const engine::Ref<engine::DisplayObject>& object, engine::TweenValues values,
           std::function<void()> onComplete = {}) {
    if (!object) return;
    game.rt.tweenTo(object, {.values = values, .time = core::slideMs, .easing = engine::Easing::outExpo, .onComplete = std::move(onComplete)});
}

// With no level at the carousel's current place this is false, so the close takes the replay
// branch.
bool isFirstCompletion(const core::Game& game) {
    auto current = carouselItemLevel(game, 0);
    return current && !game.progress.levels[*current].completed;
}

void closeWonLevel(core::Game& game) {
    auto& run = game.levelRun;
    run.endOfGame = true;
    run.levelWon = false;
    auto next = carouselItemLevel(game, 1);
    run.nextCharLocked = next && !game.progress.levels[*next].awake;
    // The music setting is read when the timer fires, so switching music off during these 2.8
    // seconds still keeps the title music silent.
    auto resumeMusicLater = [&game] { game.rt.after(titleMusicMs, [&game] { resumeTitleMusic(game); }); };
    if (isFirstCompletion(game)) {
        run.endGameTimer = game.rt.own(game.rt.after(afterLevelMs, [&game] { startAfterLevelSequence(game); }));
        run.levelNotCompleted = true;
        core::makeButtonsInactive(game);
        // With the next character asleep its own level starts soon, so the title music would only interrupt.
        if ((next && !run.nextCharLocked) || run.level == core::LevelRunState::totalLevels) resumeMusicLater();
    } else {
        // A replay keeps levelCompleted set until after the title music's start at 2800 ms.
        game.rt.after(replayFlagsMs, [&game] { game.levelRun.levelCompleted = false; });
        run.levelNotCompleted = false;
        core::makeButtonsInactive(game);
        resumeMusicLater();
    }
    core::saveLevelData(game);
}

void slideGameAway(core::Game& game) {
    auto& layers = game.layers;
    auto& texts = game.texts;
    for (const engine::Ref<engine::DisplayObject>& object :
         {engine::Ref<engine::DisplayObject>(texts.questionText), engine::Ref<engine::DisplayObject>(texts.questionTextTwo),
          engine::Ref<engine::DisplayObject>(layers.dotsGroup), engine::Ref<engine::DisplayObject>(layers.equationGroup),
          engine::Ref<engine::DisplayObject>(game.choices.pictures.howManyGroup)}) {
        tween(game, object, {.x = core::offScreenX});
    }
    tween(game, game.choices.pictures.howManyBackground, {.x = -core::offScreenX});
    if (game.keysInUse() && game.cursorState.cursor) game.cursorState.cursor->alpha = 0;
}

// The screen shrinks away under a white veil; the carousel shows through when the veil clears.
void shrinkUnderVeil(core::Game& game, const engine::Ref<engine::Image>& snapshot) {
    auto& layers = game.layers;
    tween(game, snapshot, {.xScale = 0.5, .yScale = 0.5});
    // The veil goes over the snapshot. Once it is opaque the white layer below can vanish unseen;
    // left up, that layer would still cover the carousel when the veil clears.
    layers.bgWhite->toFront();
    tween(game, layers.bgWhite, {.alpha = 1}, [&game] { game.layers.bgWhiteTwo->alpha = 0; });
    game.rt.tweenTo(layers.bgWhite, {.values = {.alpha = 0}, .time = core::slideMs, .delay = veilClearsMs, .easing = engine::Easing::outExpo});
}

void tearDown(core::Game& game) {
    auto& run = game.levelRun;
    core::callHook(game.hooks.carousel.showAgain);
    run.fromMenu = true;
    run.fromGame = true;
    game.drawMemory.prevGame.reset();
    engine::removeAndForget(run.screenSnapshot);
    // gamePathGroup may still be inside run.androidUnit, so the unit is not removed here;
    // joinAndroidUnit takes the group out first.
    engine::removeAndForget(run.gameBackground);
    engine::removeAndForget(run.gameIcon);
    run.worldStarFloat.reset();
    run.victoryStarFloat.reset();
    for (auto& marker : run.gamePathText) engine::removeAndForget(marker);
    // placeMarkers appends, so a list left full would carry removed markers into the next level.
    run.gamePathText.clear();
    resetGameItems(game);
    removeCursor(game);
    run.curGame = run.currentWaypoint = run.curWaypoint = 1;
    if (game.layers.mainContainer) game.layers.mainContainer->x = 0;
    engine::removeAndForget(run.worldStar);
    engine::removeAndForget(run.victoryStar);
}

}  // namespace

void closeGameScreen(core::Game& game) {
    auto& run = game.levelRun;
    auto& layers = game.layers;
    core::makeButtonsInactive(game);
    silenceInstruction(game);
    // A game still to come, or the praise's close of the last one, has no place on the carousel.
    run.nextGameTween.reset();
    run.goodJobTimer.reset();
    effects::moveSun(game, effects::SunPlace::high);

    // Taken before the slides start, so it shows the game as the child left it.
    auto snapshot = game.rt.snapshot(game.rt.stage());
    snapshot->x = game.screen.halfW;
    snapshot->y = game.screen.halfH;
    run.screenSnapshot = snapshot;
    // The opaque white sits directly under the snapshot, so the shrinking picture bares white and
    // not the objects sliding behind it.
    layers.bgWhiteTwo->alpha = 1;
    layers.bgWhiteTwo->toFront();
    snapshot->toFront();

    run.countTime.reset();
    tween(game, layers.cardGroup, {.x = cardsAwayX});
    tween(game, layers.gamePathGroup, {.alpha = 0});
    if (run.levelCompleted) {
        closeWonLevel(game);
    } else {
        tween(game, run.worldStar, {.alpha = 0});
    }
    slideGameAway(game);
    shrinkUnderVeil(game, snapshot);
    game.rt.after(teardownMs, [&game] { tearDown(game); });
}

// During a close, tearDown repeats these steps when its timer fires, so each must bear running
// twice for one level.
void endLeftLevel(core::Game& game) {
    resetGameItems(game);
    removeCursor(game);
    game.levelRun.worldStarFloat.reset();
    game.levelRun.victoryStarFloat.reset();
}

void resumeTitleMusic(core::Game& game) {
    if (!game.savedData.enableMusic) return;
    auto& audio = game.rt.audio();
    // Stops the whole range, as nothing here records which level channel was playing.
    for (int channel = content::channel::levelMusicFirst; channel <= content::channel::levelMusicLast; ++channel) audio.stop(channel);
    audio.play(content::channel::menuMusic, game.sounds.introMenuSound, -1);
    audio.setVolume(content::channel::menuMusic, level::musicLoudness(game));
}

}  // namespace level
