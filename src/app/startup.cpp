/*
 * Runs the game's start in two stages joined by the logo's fade. startGame wires hooks, input,
 * screen metrics and layers, then init shows the logo on a white backdrop, loads the saved state
 * and puts the backgrounds in place. init returns while the logo is still fading in; the end of
 * that tween calls finishInit, which loads menus, fonts and sounds and fades logo and backdrop
 * out. The callbacks hold the game by reference, so it must live until they have run.
 */
#include "app/screen_change.h"
#include "app/startup.h"

#include "app/hooks.h"
#include "content/sounds.h"
#include "level/sound_player.h"
#include "level/text_objects.h"
#include "content/vocabulary.h"
#include "core/save_data.h"
#include "effects/sky.h"
#include "input/desktop_keys.h"
#include "input/keys_mode.h"
#include "input/vantrel.h"
#include "menus/alert_link.h"
#include "menus/carousel.h"
#include "menus/store_links.h"
#include "menus/title_screen.h"

namespace app {

namespace {

// Used for the fade in and again for the fade out, so the logo takes at least 2200 ms in all.
constexpr double logoFadeMs = 1100;
constexpr int reservedAudioChannels = 40;
constexpr int menuMusicChannel = 1;

// y is half the height of 384, so the picture covers 0 to 384. game.screen must be computed first,
// since x comes from it.
engine::Ref<engine::Image> fullScreenImage(core::Game& game, const char* path) {
    auto image = game.rt.newImage(game.rt.stage(), path, 800, 384);
    image->x = game.screen.center;
    image->y = 192;
    return image;
}

void createBackgrounds(core::Game& game) {
    core::Layers& layers = game.layers;
    layers.bg = fullScreenImage(game, "Images/UI/bgWide.png");
    // Each toBack goes behind the one before, so the order from the back ends as bgThree, bgTwo,
    // bg, all behind the logo and backdrop that init made earlier.
    layers.bg->toBack();
    layers.bgTwo = fullScreenImage(game, "Images/UI/bgWide2.png");
    layers.bgTwo->toBack();
    layers.bgThree = fullScreenImage(game, "Images/UI/bgWide3.png");
    layers.bgThree->toBack();
    // The worlds cross-fade by opacity, so the two others wait fully transparent.
    layers.bgTwo->alpha = 0;
    layers.bgThree->alpha = 0;
    layers.bgWhite = fullScreenImage(game, "Images/UI/bgWhite.png");
    layers.bgWhite->alpha = 0;
    layers.bgWhiteTwo = fullScreenImage(game, "Images/UI/bgWhite.png");
    layers.bgWhiteTwo->alpha = 0;
}

void startMenuMusic(core::Game& game) {
    engine::Audio& audio = game.rt.audio();
    game.sounds.introMenuSound = audio.load("Audio/outdoors.mp3");
    audio.play(menuMusicChannel, game.sounds.introMenuSound, -1);
    // The music keeps running silently when switched off, so switching it on needs only the volume.
    if (double loudness = level::musicLoudness(game); loudness != 1) audio.setVolume(menuMusicChannel, loudness);
}

void forgetBackdrop(core::Game& game) {
    if (game.layers.logoBackdrop) game.layers.logoBackdrop->removeSelf();
    // Clearing the reference makes a second call do nothing and keeps other code from finding a
    // removed object.
    game.layers.logoBackdrop = {};
}

}  // namespace

// The origin is the screen's left and top edge in canvas units: an originX of -20 gives a
// screenEdgeX 20 beyond the canvas width, an originX of 20 one 20 short of it.
core::ScreenMetrics computeScreenMetrics(const engine::ScreenFit& fit) {
    core::ScreenMetrics metrics;
    metrics.halfW = engine::canvasWidth * 0.5;
    metrics.halfH = engine::canvasHeight * 0.5;
    metrics.center = engine::canvasWidth / 2;
    metrics.screenOriginX = fit.originX;
    metrics.screenOriginY = fit.originY;
    // The overflow (margin or crop) is equal on both sides, so the far edge mirrors the origin.
    metrics.screenEdgeX = engine::canvasWidth - fit.originX;
    metrics.screenEdgeY = engine::canvasHeight - fit.originY;
    return metrics;
}

void createDisplayLayers(core::Game& game) {
    engine::Group& stage = game.rt.stage();
    core::Layers& layers = game.layers;
    // Later groups stand in front of earlier ones, so this list is also the drawing order.
    for (auto* layer : {&layers.mainContainer, &layers.parentsMenuGroup, &layers.balloonGroup, &layers.explosions,
                        &layers.instructions, &layers.characterHopGroup, &layers.dotsGroup, &layers.questionGroup,
                        &layers.gamePathGroup, &layers.cardGroup, &layers.equationGroup}) {
        *layer = game.rt.newGroup(stage);
    }
}

// The order matters: the isFireTV flag decides whether loadVantrel runs, followScreenChanges
// measures later shapes against the screen computed just before it, and init may change the
// tunables, so their reset to defaults must come first.
void startGame(core::Game& game) {
    fillHooks(game);
    game.myData.isFireTV = core::fireTvFlag(game.version, game.rt.device().model);
    input::loadDesktopKeys(game);
    input::loadKeysMode(game);
    if (game.myData.isFireTV) input::loadVantrel(game);
    game.screen = computeScreenMetrics(game.rt.fit());
    followScreenChanges(game);
    game.tunables = core::Tunables{};
    createDisplayLayers(game);
    init(game);
}

void init(core::Game& game) {
    engine::Runtime& rt = game.rt;
    // The logo shows on plain white, never see-through over the farm; large enough for any window shape.
    auto backdrop = rt.newRect(rt.stage(), engine::canvasWidth / 2, engine::canvasHeight / 2, 4 * engine::canvasWidth,
                               4 * engine::canvasHeight);
    game.layers.logoBackdrop = backdrop;
    auto logo = rt.newImage(rt.stage(), "Images/UI/logo.png", 472, 180);
    logo->x = 256.2;
    logo->y = 185;
    logo->alpha = 0;
    game.layers.logoMain = logo;
    core::load(game);
    startMenuMusic(game);
    if (!game.settings.parentsButtonDelay) game.tunables.parentsHold = 0;
    createBackgrounds(game);
    rt.tweenTo(logo, {.values = {.alpha = 1}, .time = logoFadeMs, .onComplete = [&game] { finishInit(game); }});
}

void finishInit(core::Game& game) {
    engine::Runtime& rt = game.rt;
    menus::updatePromo(game);
    rt.audio().reserveChannels(reservedAudioChannels);
    menus::loadMenu(game);
    menus::loadSelectScreen(game);
    level::loadFonts(game);
    content::loadMenuSounds(game);
    content::loadGameSounds(game);
    content::loadImageOptions(game);
    // The loading above is done in one callback while the logo stands fully shown. Both fades
    // share time and easing, so logo and backdrop vanish together.
    rt.tweenTo(game.layers.logoMain, {.values = {.alpha = 0},
                                      .time = logoFadeMs,
                                      .easing = engine::Easing::inExpo,
                                      .onComplete = [&game] { effects::bgAnimationStart(game); }});
    rt.tweenTo(game.layers.logoBackdrop, {.values = {.alpha = 0},
                                          .time = logoFadeMs,
                                          .easing = engine::Easing::inExpo,
                                          .onComplete = [&game] { forgetBackdrop(game); }});
    menus::chooseAffiliateTable(game);
    const auto& prompt = game.settings.alertLinkValues;
    menus::alertLinkNew(game, prompt, game.settings.rateURL);
    core::save(game);
}

}  // namespace app
