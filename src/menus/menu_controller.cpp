#include "menus/menu_controller.h"

#include "content/channels.h"
#include "core/input_gate.h"
#include "effects/presenter.h"
#include "level/level_close.h"
#include "menus/carousel.h"
#include "menus/hold_gate.h"
#include "menus/parents_menu.h"
#include "menus/store_links.h"
#include "menus/title_screen.h"
#include "menus/worlds.h"
#include "core/look.h"

namespace menus {

namespace {

constexpr double parentsMenuDelayMs = 400;
constexpr double backButtonDelayMs = 350;
constexpr double backButtonFadeMs = 1100;
constexpr double carouselUnloadMs = 300;
constexpr double levelMusicFadeMs = 1000;
constexpr double parkedButtonX = engine::canvasWidth + 400;
constexpr double parkedParentsMenuX = engine::canvasWidth + 200;

bool passesGate(const core::Game& game, const MenuEvent& event) {
    if (!game.screenState.buttonsActive) return false;
    if (event.touch) return event.touch->phase == engine::TouchPhase::began;
    if (!event.key || !event.key->pressed) return false;
    return event.key->relayed || event.key->keyName != "menu";
}

std::string targetName(const MenuEvent& event) {
    return event.touch && event.touch->target ? event.touch->target->name : std::string();
}

// The hold keeps the touch on its element, so sliding off and letting go are always heard.
void holdOn(core::Game& game, const MenuEvent& event, std::function<void()> action) {
    if (event.touch && event.touch->target) {
        game.rt.events().setFocus(event.touch->id, event.touch->target);
    }
    startHold(game, std::move(action));
}

void play(core::Game& game) {
    auto& t = game.menus.title;
    game.rt.tweenTo(t.forParentsButton, core::easeOut({.x = parkedButtonX, .alpha = 0}));
    game.rt.tweenTo(t.playLogoButton, core::easeOut({.alpha = 0}, core::fadeMs, [&game] { selectAnimation1(game); }));
    closeMenu(game);
    effects::removeCharAnim(game, effects::LeaveMode::down);
    slideOutPromo(game);
    game.screenState.currentState = core::Screen::select;
    game.screenState.buttonsActive = false;
    click(game);
    game.menus.carousel.itemIndex = 0;
    clearHold(game);
    fadeOutUnlockMessage(game);
}

void openParentsMenu(core::Game& game) {
    auto& t = game.menus.title;
    showParentsMenuCaption(game);
    engine::TweenSpec away = core::easeOut({.x = parkedButtonX, .alpha = 0});
    away.delay = parentsMenuDelayMs;
    game.rt.tweenTo(t.forParentsButton, away);
    for (const auto& shown : {engine::Ref<engine::DisplayObject>(game.menus.parents.stripes),
                              engine::Ref<engine::DisplayObject>(game.layers.parentsMenuGroup)}) {
        engine::TweenSpec in = core::easeOut({.alpha = 1});
        in.delay = parentsMenuDelayMs;
        if (shown == game.layers.parentsMenuGroup) in.values.x = 0;
        game.rt.tweenTo(shown, in);
    }
    engine::TweenSpec logoAway = core::easeOut({.alpha = 0});
    logoAway.delay = parentsMenuDelayMs;
    game.rt.tweenTo(t.playLogoButton, logoAway);
    closeMenu(game);
    effects::removeCharAnim(game, effects::LeaveMode::down);
    game.rt.after(backButtonDelayMs, [&game] {
        if (showsParentsButton(game)) game.rt.tweenTo(game.layers.backButton, core::easeOut({.alpha = 1}, backButtonFadeMs));
        game.rt.after(core::fadeMs, [&game] { core::makeButtonsActive(game); });
    });
    game.screenState.currentState = core::Screen::parentsMenu;
    game.screenState.buttonsActive = false;
    slideOutPromo(game);
}

void backFromCarousel(core::Game& game) {
    auto& carousel = game.menus.carousel;
    carousel.itemIndex = 0;
    changeBackground(game);
    carousel.menuUnload = true;
    game.rt.after(carouselUnloadMs, [&game] {
        menuUnload(game);
        game.menus.carousel.menuUnload = false;
    });
    auto& container = game.layers.mainContainer;
    game.rt.tweenTo(container, core::easeOut({.x = container->width() + 1000}));
    game.rt.tweenTo(game.layers.backButton, core::easeOut({.alpha = 0}));
    title(game);
    game.screenState.buttonsActive = false;
    game.screenState.currentState = core::Screen::title;
    stopSleepingAnimations(game);
}

void backFromParentsMenu(core::Game& game) {
    auto& t = game.menus.title;
    slideInPromo(game);
    game.rt.tweenTo(game.menus.parents.stripes, core::easeOut({.alpha = 0}));
    game.rt.tweenTo(t.playLogoButton, core::easeOut({.alpha = 1}, 900));
    game.rt.tweenTo(t.forParentsButton, core::easeOut({.x = t.forParentsButtonX, .alpha = 1}, 1100));
    game.rt.tweenTo(game.layers.backButton, core::easeOut({.alpha = 0}));
    game.rt.tweenTo(game.layers.parentsMenuGroup, core::easeOut({.x = parkedParentsMenuX, .alpha = 0}));
    game.screenState.buttonsActive = false;
    title(game);
    game.screenState.currentState = core::Screen::title;
}

// The level is abandoned: nothing is saved and the carousel comes back with the same character.
void backFromLevel(core::Game& game) {
    auto& audio = game.rt.audio();
    game.screenState.buttonsActive = false;
    for (int channel = content::channel::levelMusicFirst; channel <= content::channel::levelMusicLast; ++channel) {
        audio.fadeTo(channel, 0, levelMusicFadeMs);
    }
    game.rt.after(levelMusicFadeMs, [&game] { level::resumeTitleMusic(game); });
    game.screenState.currentState = core::Screen::select;
    game.rt.tweenTo(game.layers.gamePathGroup, core::easeOut({.alpha = 0}));
    level::closeGameScreen(game);
    game.rt.tweenTo(game.layers.backButton, core::easeOut({.alpha = 0}));
    if (game.options.gameplayMode() == core::GameplayMode::traditionalMatching && game.cardGame.peekButton) {
        game.rt.tweenTo(game.cardGame.peekButton, core::easeOut({.alpha = 0}));
    }
    if (game.levelRun.countTime) game.rt.removeFrameListener(*game.levelRun.countTime);
    game.levelRun.countTime.reset();
}

void back(core::Game& game) {
    stopCarouselKeys(game);
    clearHold(game);
    fadeOutUnlockMessage(game);
    game.screenState.titleCanPlay = false;
    switch (game.screenState.currentState) {
        case core::Screen::select: backFromCarousel(game); break;
        case core::Screen::parentsMenu: backFromParentsMenu(game); break;
        case core::Screen::game: backFromLevel(game); break;
        case core::Screen::title: break;
    }
    click(game);
}

bool isBack(const MenuEvent& event, const std::string& name) {
    if (event.key) return event.key->keyName == "buttonB" || event.key->keyName == "back";
    return name == "back";
}

void dispatch(core::Game& game, const MenuEvent& event) {
    auto& screen = game.screenState;
    screen.hold = true;
    if (game.layers.backButton) game.layers.backButton->toFront();
    cancelPromptFade(game);
    const std::string name = targetName(event);
    if (name == "more") return holdOn(game, event, [&game] { openPromotedApp(game); });
    if (name == "openParentsMenu") return holdOn(game, event, [&game] { openParentsMenu(game); });
    if (name == "privacyPolicy") {
        openPrivacyPolicy(game);
        return click(game);
    }
    if (name == "rateApp") {
        openAppStoreURL(game, game.settings.rateURL);
        return click(game);
    }
    if (screen.currentState == core::Screen::title && (name == "play" || game.myData.isFireTV || event.key)) return play(game);
    if (isBack(event, name)) back(game);
}

// Every event, gated or not, may end a hold: a release always, a move once it leaves the element.
void breakHoldByTouch(core::Game& game, const engine::TouchEvent& touch) {
    if (touch.phase == engine::TouchPhase::ended || touch.phase == engine::TouchPhase::cancelled) return breakHold(game);
    if (touch.phase != engine::TouchPhase::moved || !game.screenState.hold || !touch.target) return;
    engine::Bounds box = touch.target->contentBounds();
    constexpr double margin = 3;
    bool inside = touch.x > box.xMin + margin && touch.x < box.xMax - margin && touch.y > box.yMin + margin &&
                  touch.y < box.yMax - margin;
    if (!inside) breakHold(game);
}

}  // namespace

void buttonTouched(core::Game& game, const MenuEvent& event) {
    if (passesGate(game, event)) dispatch(game, event);
    if (event.touch) breakHoldByTouch(game, *event.touch);
}

void listenAsMenuButton(core::Game& game, const engine::Ref<engine::Image>& element) {
    element->setTouchListener([&game](const engine::TouchEvent& touch) {
        buttonTouched(game, {.touch = touch});
        return false;
    });
}

void listenForMenuKeys(core::Game& game) {
    auto& listener = game.menus.title.keyListener;
    if (listener) return;
    listener = input::listenForGameKeys(game, [&game](const input::GameKey& key) { buttonTouched(game, {.key = key}); });
}

void pressBackButton(core::Game& game) {
    if (!game.screenState.buttonsActive || game.screenState.currentState == core::Screen::title) return;
    game.screenState.hold = true;
    cancelPromptFade(game);
    back(game);
}

}  // namespace menus
