/*
 * Turns touches and keys into menu actions: screen changes, links and holds. buttonTouched lets an
 * event through passesGate to dispatch, which picks the action by the touched element's name or
 * the key; a touch may then break a hold whether or not it passed. listenAsHoldButton takes a
 * similar path with an action of its own, and pressBackButton goes straight to back. The hold flag
 * in screenState is shared: it is set when a press is accepted and lets a later move break the
 * hold.
 */
#include "menus/menu_controller.h"

#include <optional>

#include "menus/carousel.h"
#include "menus/children_page.h"
#include "menus/parents_area.h"
#include "menus/hold_gate.h"
#include "menus/parents_menu.h"
#include "menus/screens.h"
#include "menus/store_links.h"
#include "menus/title_screen.h"
#include "menus/whos_playing.h"
#include "menus/worlds.h"
#include "core/look.h"

namespace menus {

namespace {

bool passesGate(const core::Game& game, const MenuEvent& event) {
    if (!game.screenState.buttonsActive) return false;
    if (event.touch) return event.touch->phase == engine::TouchPhase::began;
    if (!event.key || !event.key->pressed) return false;
    // A menu key that was not relayed stops here, so it can neither start play nor go back.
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
    startHold(game, std::move(action), event.touch ? event.touch->target.get() : nullptr);
}

void play(core::Game& game) {
    changeScreen(game, familyPicks(game) ? core::Screen::whosPlaying : core::Screen::select);
    click(game);
    clearHold(game);
    fadeOutUnlockMessage(game);
}

void openParentsMenu(core::Game& game) { changeScreen(game, core::Screen::parentsMenu); }

// The screen Back leads to from each screen; the title has none.
std::optional<core::Screen> screenBehind(const core::Game& game, core::Screen screen) {
    switch (screen) {
        // The same test as in play, so Back retraces the way in.
        case core::Screen::select: return familyPicks(game) ? core::Screen::whosPlaying : core::Screen::title;
        case core::Screen::whosPlaying:
        case core::Screen::parentsArea:
        case core::Screen::parentsMenu: return core::Screen::title;
        case core::Screen::children:
        case core::Screen::progress: return game.isRemote() ? core::Screen::parentsArea : core::Screen::parentsMenu;
        case core::Screen::game: return core::Screen::select;
        case core::Screen::title: return std::nullopt;
    }
    return std::nullopt;
}

void back(core::Game& game) {
    stopCarouselKeys(game);
    clearHold(game);
    fadeOutUnlockMessage(game);
    game.screenState.titleCanPlay = false;
    // The children page may use up the step itself; then the screen stays and only the click
    // sounds.
    if (childrenPageStepsBack(game)) return click(game);
    if (auto behind = screenBehind(game, game.screenState.currentState)) changeScreen(game, *behind);
    click(game);
}

bool isBack(const MenuEvent& event, const std::string& name) {
    // A key has no target and so an empty name, which is why it is judged by its key name.
    if (event.key) return event.key->keyName == "buttonB" || event.key->keyName == "back";
    return name == "back";
}

void dispatch(core::Game& game, const MenuEvent& event) {
    auto& screen = game.screenState;
    screen.hold = true;
    if (game.layers.backButton) game.layers.backButton->toFront();
    // Must come before holdOn, which may show the prompt again while the last one is still fading.
    cancelPromptFade(game);
    const std::string name = targetName(event);
    if (name == "more") return holdOn(game, event, [&game] { openPromotedApp(game); });
    if (name == "openParentsMenu") return holdOn(game, event, [&game] { openParentsMenu(game); });
    if (name == "privacyPolicy") {
        openPrivacyPolicy(game);
        return click(game);
    }
    if (name == "progress") {
        changeScreen(game, core::Screen::progress);
        return click(game);
    }
    if (name == "rateApp") {
        openAppStoreURL(game, game.settings.rateURL);
        return click(game);
    }
    // Tested after the elements named above, so those keep their own action on the title.
    // Otherwise a touch on play, any event with isFireTV set and any key on a remote build start
    // play there.
    if (screen.currentState == core::Screen::title && (name == "play" || game.myData.isFireTV || (event.key && game.isRemote()))) return play(game);
    if (isBack(event, name)) back(game);
}

// Every event, gated or not, may end a hold: a release always, a move once it leaves the element.
void breakHoldByTouch(core::Game& game, const engine::TouchEvent& touch) {
    if (touch.phase == engine::TouchPhase::ended || touch.phase == engine::TouchPhase::cancelled) return breakHold(game);
    if (touch.phase != engine::TouchPhase::moved || !game.screenState.hold || !touch.target) return;
    engine::Bounds box = touch.target->contentBounds();
    constexpr double margin = 3;
    // The outer 3 units count as outside: for a box from 100 to 200, a touch at 102 breaks the
    // hold and one at 104 keeps it.
    bool inside = touch.x > box.xMin + margin && touch.x < box.xMax - margin && touch.y > box.yMin + margin &&
                  touch.y < box.yMax - margin;
    if (!inside) breakHold(game);
}

}  // namespace

void buttonTouched(core::Game& game, const MenuEvent& event) {
    if (event.key && holdsMenuKeyForParents(game, *event.key)) return;
    if (passesGate(game, event)) dispatch(game, event);
    // Outside the gate, since releases and moves never pass it and must still break a hold, even
    // while buttonsActive is false.
    if (event.touch) breakHoldByTouch(game, *event.touch);
}

void listenAsMenuButton(core::Game& game, const engine::Ref<engine::Image>& element) {
    element->setTouchListener([&game](const engine::TouchEvent& touch) {
        buttonTouched(game, {.touch = touch});
        return false;
    });
}

void listenAsHoldButton(core::Game& game, const engine::Ref<engine::DisplayObject>& element, std::function<void()> action) {
    element->setTouchListener([&game, action = std::move(action)](const engine::TouchEvent& touch) {
        MenuEvent event{.touch = touch};
        if (passesGate(game, event)) {
            game.screenState.hold = true;
            cancelPromptFade(game);
            // The action is copied, not moved, because the listener serves later presses too.
            holdOn(game, event, action);
        }
        breakHoldByTouch(game, touch);
        return true;
    });
}

void listenForMenuKeys(core::Game& game) {
    auto& listener = game.menus.title.keyListener;
    // A second listener would send each key to buttonTouched twice.
    if (listener) return;
    listener = game.rt.own(input::listenForGameKeys(game, [&game](const input::GameKey& key) { buttonTouched(game, {.key = key}); }));
}

void pressBackButton(core::Game& game) {
    // This way in skips passesGate, so buttonsActive is checked here; the title has no screen
    // behind it.
    if (!game.screenState.buttonsActive || game.screenState.currentState == core::Screen::title) return;
    game.screenState.hold = true;
    cancelPromptFade(game);
    back(game);
}

}  // namespace menus
