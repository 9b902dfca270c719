/*
 * Plays the end of a level, from the goal star's flight to the closing sequence. levelCelebration
 * swaps the goal star for a victory star, sends it along the map's path, quiets the level and
 * makes the balloons, which wait. The star's arrival drives the rest: starPathAnim1Done pops the
 * star, starts it bobbing, releases the balloons and schedules the banner, whose own end leads to
 * goodJobSequenceClose. The stages share their pictures and the star's resting height through
 * game.levelRun.
 */
#include "level/celebration.h"

#include "content/channels.h"
#include "content/records.h"
#include "core/input_gate.h"
#include "effects/particles.h"
#include "level/balloons.h"
#include "level/good_job.h"
#include "level/path_player.h"
#include "level/star_bob.h"
#include "engine/forget.h"
#include "core/look.h"
#include "level/sound_player.h"

namespace level {

namespace {

constexpr double starGrowthMs = 650;
constexpr double starWidth = 336, starHeight = 321;
constexpr double starPopMs = 100;
// From the star's landing the close comes after 1000 ms of waiting, 700 of banner slide and 3000
// of display, 4700 ms in all.
constexpr double bannerDelayMs = 1000;
constexpr double bannerMs = 700;
constexpr double closeAfterBannerMs = 3000;
constexpr double bannerStartX = 900;
constexpr double bannerDrop = 100;
constexpr int hopPoints = 64;
constexpr double hopY = 326;
constexpr int confettiCount = 80;

// Builds a hop on the spot: the path is 64 copies of one point, so it leads nowhere, and the
// motion is left to the hop animation. The height on screen is fixed here, while the caller gives
// the horizontal place.
content::WalkRecord characterHopAnim(double hopX) {
    content::WalkRecord hop;
    hop.charAnim = content::CharAnim{.animType = "hop", .height = 4, .frequency = 40};
    hop.time = 1;
    hop.snapto = 0;
    hop.smoothing = 3;
    hop.repeats = 0;
    hop.origpath.assign(hopPoints, engine::Point{hopX, hopY});
    return hop;
}

// The background slides in from the left and the words from the right, both reaching the centre
// together. Only the words' tween has a completion step, so the praise and the close are started
// once.
void goodJobAnimation1(core::Game& game) {
    auto& run = game.levelRun;
    const double centre = game.screen.halfW;
    game.rt.tweenTo(run.goodJobBackground, {.values = {.x = centre}, .time = bannerMs, .easing = engine::Easing::outExpo});
    level::playReservedChannel(game, game.sounds.applauseSound, content::channel::applause);
    game.rt.tweenTo(run.goodJobImage, {.values = {.x = centre},
                                       .time = bannerMs,
                                       .easing = engine::Easing::outExpo,
                                       .onComplete = [&game] {
                                           level::playReservedChannel(game, game.sounds.youreDoingGreatSound,
                                                                        content::channel::doingGreat);
                                           game.rt.after(closeAfterBannerMs, [&game] { goodJobSequenceClose(game); });
                                       }});
}

// Both pictures start at opposite sides, 100 below the middle of the screen, and wait there for
// goodJobAnimation1.
void makeBanner(core::Game& game) {
    auto& run = game.levelRun;
    const double y = game.screen.halfH + bannerDrop;
    run.goodJobBackground = game.rt.newImage(game.rt.stage(), "Images/UI/messageBG.png", 800, 72);
    run.goodJobBackground->x = -bannerStartX;
    run.goodJobBackground->y = y;
    run.goodJobImage = game.rt.newImage(game.rt.stage(), "Images/UI/goodJob.png", 354, 95);
    run.goodJobImage->x = bannerStartX;
    run.goodJobImage->y = y;
}

// The star lands in the middle of the screen, pops, bursts into confetti and floats there.
void starPathAnim1Done(core::Game& game) {
    auto& run = game.levelRun;
    // The banner has to exist before the timer below fires, since goodJobAnimation1 slides these
    // two pictures. It is made even without a star, because the banner and the balloons go ahead
    // regardless.
    makeBanner(game);
    auto& star = run.victoryStar;
    if (star) {
        star->toFront();
        star->x = game.screen.halfW - 8;
        star->y = game.screen.halfH - 32;
        const auto& pops = game.sounds.popSounds;
        if (!pops.empty()) level::playReservedChannel(game, pops[1], content::channel::levelStarPop);
        // The pop works on scale, not on width and height, so the second tween can return to
        // exactly 1 whatever size the star has grown to.
        game.rt.tweenTo(star, {.values = {.xScale = 1.35, .yScale = 1.35},
                               .time = starPopMs,
                               .easing = engine::Easing::inExpo,
                               .onComplete = [&game] {
                                   game.rt.tweenTo(game.levelRun.victoryStar, {.values = {.xScale = 1, .yScale = 1},
                                                                               .time = starPopMs,
                                                                               .easing = engine::Easing::outExpo});
                               }});
        effects::newEmitter(game, {.image = "Images/confettiParticle.png", .width = 21, .height = 21,
                                   .count = confettiCount, .x = star->x, .y = star->y, .red = 255, .green = 255, .blue = 200});
        // Until now this held the goal star's height; it must be renewed before the float handler
        // starts, or the star would bob around the place it took off from.
        run.victoryStarInitY = star->y;
        run.victoryStarFloat = game.rt.own(game.rt.addFrameListener([&game] { victoryStarFloat(game); }));
    }
    game.rt.after(bannerDelayMs, [&game] { goodJobAnimation1(game); });
    // The balloons were made when the star took off and begin to rise only now that it has landed.
    balloonStart(game);
}

// Puts a tiny victory star exactly where the goal star was, so the swap does not show as a jump.
// The goal star's bobbing is stopped first, as its picture is about to go.
void replaceGoalStar(core::Game& game) {
    auto& run = game.levelRun;
    run.worldStarFloat.reset();
    run.victoryStar = game.rt.newImage(game.rt.stage(), "Images/UI/victoryStar.png", 15, 14);
    if (run.worldStar) {
        // The goal star's position is converted to screen coordinates because the new star sits
        // directly on the stage; it has to be read before the old picture is removed.
        engine::Point at = run.worldStar->localToContent({0, 0});
        run.victoryStar->x = at.x;
        run.victoryStar->y = at.y;
        run.worldStar->removeSelf();
    }
    run.worldStar.reset();
    run.victoryStarInitY = run.victoryStar->y;
    run.victoryStarFrame = 0;
}

// Two independent motions share the star: the path moves it while the tween grows it from 15 by 14
// to 336 by 321 in 650 ms. The end of the path, not of the growth, triggers the landing. The map
// needs at least one star path.
void flyVictoryStar(core::Game& game, const content::LevelMap& map) {
    auto& star = game.levelRun.victoryStar;
    animateCharacter(game, star, map.starPaths.front(), [&game](engine::Ref<engine::DisplayObject>) { starPathAnim1Done(game); });
    game.rt.tweenTo(star, {.values = {.width = starWidth, .height = starHeight}, .time = starGrowthMs, .easing = engine::Easing::inQuad});
}

// Moves the character into a layer of its own, whose offset comes from the map, and brings that
// layer to the front. The completion step is empty: nothing waits for this hop.
void lastHop(core::Game& game, const content::LevelMap& map) {
    auto& run = game.levelRun;
    auto& hopGroup = game.layers.characterHopGroup;
    hopGroup->insert(run.gameIcon);
    hopGroup->toFront();
    hopGroup->x = map.hopOffset.x;
    hopGroup->y = map.hopOffset.y;
    animateCharacter(game, run.gameIcon, characterHopAnim(run.hopX), [](engine::Ref<engine::DisplayObject>) {});
}

// Covers both end channels of the range. The volume stays at 0 after the stop, so music played
// there later is silent until the volume is raised.
void silenceLevelMusic(core::Game& game) {
    auto& audio = game.rt.audio();
    for (int channel = content::channel::levelMusicFirst; channel <= content::channel::levelMusicLast; ++channel) {
        audio.setVolume(channel, 0);
        audio.stop(channel);
    }
}

}  // namespace

// Needs a map for the current level. The victory star must be made before it is sent flying, and
// again before it is raised above the balloons at the end.
void levelCelebration(core::Game& game) {
    auto& cards = game.cardGame;
    const auto& map = *game.content->levelMap(game.levelRun.level);
    game.levelRun.turns.currentEquationVO = 1;
    game.levelRun.turns.currentSequenceVO = 1;
    // Without its listener the question no longer answers touches while it fades out.
    game.texts.questionHitBox->setTouchListener(nullptr);
    level::playReservedChannel(game, game.sounds.magicSound, content::channel::victoryStar);
    replaceGoalStar(game);
    flyVictoryStar(game, map);
    lastHop(game, map);
    silenceLevelMusic(game);
    core::fadeOut(game.rt, game.layers.backButton);
    core::fadeOut(game.rt, game.texts.questionText);
    core::fadeOut(game.rt, game.texts.questionTextTwo);
    core::makeButtonsInactive(game);
    // The peek button is faded only in the traditional matching mode.
    if (game.options.gameplayMode() == core::GameplayMode::traditionalMatching) core::fadeOut(game.rt, cards.peekButton);
    // Once the level's screen has been left, the celebration makes no balloons and changes no
    // stacking order.
    if (game.screenState.currentState != core::Screen::game) return;
    if (game.layers.backButton) game.layers.backButton->toFront();
    makeBalloons(game);
    game.levelRun.victoryStar->toFront();
}

// Runs every frame once the star has landed; replaceGoalStar sets the frame count to 0 and the
// landing sets the resting height, so both must have run first.
void victoryStarFloat(core::Game& game) {
    auto& run = game.levelRun;
    bobStar(run.victoryStar, run.victoryStarInitY, run.victoryStarFrame, game.tunables.floatRangeVictoryStar);
}

}  // namespace level
