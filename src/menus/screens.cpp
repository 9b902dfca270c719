#include "menus/screens.h"

#include "content/channels.h"
#include "core/input_gate.h"
#include "core/look.h"
#include "effects/presenter.h"
#include "level/level_close.h"
#include "level/slide_in.h"
#include "menus/carousel.h"
#include "menus/children_page.h"
#include "menus/parents_area.h"
#include "menus/parents_menu.h"
#include "menus/playing_child_picture.h"
#include "menus/progress_page.h"
#include "menus/title_screen.h"
#include "menus/whos_playing.h"
#include "menus/worlds.h"

namespace menus {

namespace {

using core::Screen;

constexpr double parentsMenuDelayMs = 400;
constexpr double backButtonDelayMs = 350;
constexpr double backButtonFadeMs = 1100;
constexpr double carouselUnloadMs = 300;
constexpr double levelMusicFadeMs = 1000;
constexpr double parkedButtonX = engine::canvasWidth + 400;
constexpr double parkedParentsMenuX = engine::canvasWidth + 200;

// The title's buttons go; the carousel comes in once the name of the game has faded (the picker of a
// family comes in by itself).
void titleMakesWayForPlay(core::Game& game, Screen next) {
    auto& t = game.menus.title;
    game.rt.tweenTo(t.forParentsButton, core::easeOut({.x = parkedButtonX, .alpha = 0}));
    game.rt.tweenTo(t.playLogoButton, core::easeOut({.alpha = 0}, core::fadeMs, [&game, next] {
        if (next == Screen::select) selectAnimation1(game);
    }));
}

void slideParentsMenuIn(core::Game& game, double delayMs) {
    for (const auto& shown : {engine::Ref<engine::DisplayObject>(game.menus.parents.stripes),
                              engine::Ref<engine::DisplayObject>(game.layers.parentsMenuGroup)}) {
        engine::TweenSpec in = core::easeOut({.alpha = 1});
        in.delay = delayMs;
        if (shown == game.layers.parentsMenuGroup) {
            shown->x = level::slideStart(game, shown->x, 0);
            in.values.x = 0;
        }
        game.rt.tweenTo(shown, in);
    }
}

void slideParentsMenuOut(core::Game& game) {
    game.rt.tweenTo(game.menus.parents.stripes, core::easeOut({.alpha = 0}));
    // With calm motion the menu only fades, where it stands.
    engine::TweenValues away{.alpha = 0};
    if (!game.savedData.calmMotion) away.x = parkedParentsMenuX;
    game.rt.tweenTo(game.layers.parentsMenuGroup, core::easeOut(away));
}

// The parents menu slides in over the title; its back button and input follow a little later.
void titleMakesWayForParentsMenu(core::Game& game) {
    auto& t = game.menus.title;
    showParentsMenuCaption(game);
    engine::TweenSpec away = core::easeOut({.x = parkedButtonX, .alpha = 0});
    away.delay = parentsMenuDelayMs;
    game.rt.tweenTo(t.forParentsButton, away);
    slideParentsMenuIn(game, parentsMenuDelayMs);
    engine::TweenSpec logoAway = core::easeOut({.alpha = 0});
    logoAway.delay = parentsMenuDelayMs;
    game.rt.tweenTo(t.playLogoButton, logoAway);
}

void openParentsMenuLater(core::Game& game) {
    game.rt.after(backButtonDelayMs, [&game] {
        if (showsParentsButton(game)) game.rt.tweenTo(game.layers.backButton, core::easeOut({.alpha = 1}, backButtonFadeMs));
        game.rt.after(core::fadeMs, [&game] { core::makeButtonsActive(game); });
    });
}

// A level started from the command line takes the screen as it is.
void leaveTitle(core::Game& game, Screen next) {
    if (next == Screen::game) return;
    if (next == Screen::select || next == Screen::whosPlaying) titleMakesWayForPlay(game, next);
    if (next == Screen::parentsMenu) titleMakesWayForParentsMenu(game);
    if (next == Screen::parentsArea) game.rt.tweenTo(game.menus.title.playLogoButton, core::easeOut({.alpha = 0}));
    hidePlayingChild(game);
    closeMenu(game);
    effects::removeCharAnim(game, effects::LeaveMode::down);
    if (next == Screen::parentsMenu) openParentsMenuLater(game);
    slideOutPromo(game);
}

void enterTitle(core::Game& game, Screen) { title(game); }

// Back to the title or the picker: the carousel slides away and stops a moment later, once it is out of
// sight.
void slideCarouselAway(core::Game& game, Screen next) {
    auto& carousel = game.menus.carousel;
    carousel.itemIndex = 0;
    changeBackground(game);
    carousel.menuUnload = true;
    game.rt.after(carouselUnloadMs, [&game] {
        menuUnload(game);
        game.menus.carousel.menuUnload = false;
    });
    auto& container = game.layers.mainContainer;
    // With calm motion the characters fade where they stand rather than sweep off to the right.
    engine::TweenValues away{.alpha = 0};
    if (!game.savedData.calmMotion) away = {.x = container->width() + 1000};
    game.rt.tweenTo(container, core::easeOut(away));
    if (next == Screen::title) game.rt.tweenTo(game.layers.backButton, core::easeOut({.alpha = 0}));
    stopSleepingAnimations(game);
}

// The carousel is hidden for the whole level, so nothing of it runs meanwhile.
void leaveCarousel(core::Game& game, Screen next) {
    if (next == Screen::title || next == Screen::whosPlaying) return slideCarouselAway(game, next);
    menuUnload(game);
}

void enterCarousel(core::Game& game, Screen previous) {
    if (previous == Screen::title || previous == Screen::whosPlaying) game.menus.carousel.itemIndex = 0;
}

// The parents' pages open over the title's scenery, with the back button kept.
void leaveParentsMenu(core::Game& game, Screen next) {
    auto& t = game.menus.title;
    slideParentsMenuOut(game);
    if (next != Screen::title) return;
    slideInPromo(game);
    game.rt.tweenTo(t.playLogoButton, core::easeOut({.alpha = 1}, 900));
    game.rt.tweenTo(t.forParentsButton, core::easeOut({.x = t.forParentsButtonX, .alpha = 1}, 1100));
    game.rt.tweenTo(game.layers.backButton, core::easeOut({.alpha = 0}));
}

// Back from a parents' page: the menu slides in again and takes input once it stands.
void enterParentsMenu(core::Game& game, Screen previous) {
    if (previous == Screen::title) return;
    slideParentsMenuIn(game, 0);
    game.rt.after(core::fadeMs, [&game] {
        if (game.screenState.currentState == Screen::parentsMenu) core::makeButtonsActive(game);
    });
}

// A level left before its end: nothing is saved, the carousel comes back with the same character, and
// the game being played ends at once, so that nothing it had scheduled is heard on the carousel. A won
// level has already closed itself; its close brings the carousel back.
void leaveLevel(core::Game& game, Screen) {
    if (game.levelRun.endOfGame) return;
    auto& audio = game.rt.audio();
    for (int channel = content::channel::levelMusicFirst; channel <= content::channel::levelMusicLast; ++channel) {
        audio.fadeTo(channel, 0, levelMusicFadeMs);
    }
    game.rt.after(levelMusicFadeMs, [&game] { level::resumeTitleMusic(game); });
    game.rt.tweenTo(game.layers.gamePathGroup, core::easeOut({.alpha = 0}));
    level::closeGameScreen(game);
    game.rt.tweenTo(game.layers.backButton, core::easeOut({.alpha = 0}));
    if (game.options.gameplayMode() == core::GameplayMode::traditionalMatching && game.cardGame.peekButton) {
        game.rt.tweenTo(game.cardGame.peekButton, core::easeOut({.alpha = 0}));
    }
    level::endLeftLevel(game);
}

void enterNothing(core::Game&, Screen) {}

// What a screen does when it goes (told the screen that follows) and when it comes (told the one before).
struct ScreenContract {
    void (*leave)(core::Game&, Screen next);
    void (*enter)(core::Game&, Screen previous);
};

ScreenContract contractOf(Screen screen) {
    switch (screen) {
        case Screen::title: return {leaveTitle, enterTitle};
        case Screen::select: return {leaveCarousel, enterCarousel};
        case Screen::parentsMenu: return {leaveParentsMenu, enterParentsMenu};
        case Screen::children: return {leaveChildrenPage, enterChildrenPage};
        case Screen::parentsArea: return {leaveParentsArea, enterParentsArea};
        case Screen::progress: return {leaveProgressPage, enterProgressPage};
        case Screen::game: return {leaveLevel, enterNothing};
        case Screen::whosPlaying: return {leaveWhosPlaying, enterWhosPlaying};
    }
    return {leaveTitle, enterTitle};
}

}  // namespace

void changeScreen(core::Game& game, Screen next) {
    auto& state = game.screenState;
    const Screen left = state.currentState;
    if (left == next) return;
    contractOf(left).leave(game, next);
    state.currentState = next;
    core::makeButtonsInactive(game);
    contractOf(next).enter(game, left);
}

}  // namespace menus
