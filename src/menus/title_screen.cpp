/*
 * Builds the title screen once and brings it in and out as the player comes and goes. loadMenu and
 * updatePromo make the pictures invisible, some of them parked off the screen; titleAnimation2
 * later fades or slides them to the places kept in game.menus.title. The entrance is a chain of
 * timers: a wait, the buttons, the presenter, and at last greet, which opens the input gate.
 * Because a timer may end after the screen has changed, the steps that begin the entrance and open
 * the gate check first that the title is still up.
 */
#include "menus/title_screen.h"

#include <cmath>

#include "content/channels.h"
#include "core/input_gate.h"
#include "effects/presenter.h"
#include "menus/hold_gate.h"
#include "menus/menu_key_hand.h"
#include "menus/menu_controller.h"
#include "menus/parents_menu.h"
#include "menus/playing_child_picture.h"
#include "core/look.h"
#include "level/sound_player.h"

namespace menus {

namespace {

constexpr double entranceDelayMs = 900;
constexpr double presenterDelayMs = 300;
constexpr double openInputDelayMs = 600;
constexpr double promoParkedY = -100;
constexpr const char* promoPicture = "firstGradeMath.png";

// The picture goes straight onto the stage and starts invisible; a later tween has to show it.
engine::Ref<engine::Image> button(core::Game& game, const std::string& file, double w, double h, engine::Point at,
                                  const char* name) {
    auto image = game.rt.newImage(game.rt.stage(), file, w, h);
    image->x = at.x;
    image->y = at.y;
    image->alpha = 0;
    image->name = name;
    listenAsMenuButton(game, image);
    return image;
}

// A store without a link of its own borrows the one for iTunes. The result is empty when there is
// none either, and hasPromotedApp then turns the promotion off.
std::string promoLinkFor(const core::Game& game) {
    const auto& store = game.version.appStore;
    if (store == core::Store::samsung) return game.settings.bramblebyURL;
    const auto& links = game.settings.promoLinks;
    if (auto found = links.find(store); found != links.end()) return found->second;
    auto other = links.find(core::Store::iTunes);
    return other == links.end() ? std::string() : other->second;
}

void playArrowFloat(core::Game& game) {
    auto& t = game.menus.title;
    ++t.playArrowFrame;
    // The arrow swings floatRangeArrow to either side of its resting place. The sine takes frames
    // / 30 as radians, so a full swing lasts about 188 frames, with the far right reached near
    // frame 47.
    t.playArrow->x = t.playArrowInitX + game.tunables.floatRangeArrow * std::sin(t.playArrowFrame / 30.0);
}

void stopArrow(core::Game& game) {
    auto& t = game.menus.title;
    // Letting go of the listener ends the sway.
    t.playArrowFloat.reset();
}

void greet(core::Game& game) {
    if (game.screenState.currentState != core::Screen::title) return;
    // The gate opens before the sound switch is looked at, so the title takes input with the
    // sounds off too.
    core::makeButtonsActive(game);
    if (!game.savedData.enableSounds) return;
    auto& screen = game.screenState;
    // The title's own sound plays once; later visits get the shorter branch with hiSound until
    // something sets titleCanPlay again.
    if (screen.titleCanPlay) {
        level::playReservedChannel(game, game.sounds.titleSound, content::channel::titleVoice);
        screen.titleCanPlay = false;
        return;
    }
    level::playReservedChannel(game, game.sounds.hiSound, content::channel::titleVoice);
}

}  // namespace

bool showsParentsButton(const core::Game& game) { return !game.isRemote(); }

// A promotion needs a page to open: a build whose settings name none promotes nothing.
bool hasPromotedApp(const core::Game& game) { return game.version.appStore != core::Store::desktop && !promoLinkFor(game).empty(); }

void updatePromo(core::Game& game) {
    auto& t = game.menus.title;
    t.promos = {promoPicture};
    t.promoLinks = {promoLinkFor(game)};
    // Seeding from the clock, in whole seconds, lets the choice differ from run to run. It seeds
    // the runtime's shared generator, not one kept for the promotion.
    game.rt.random().seed(static_cast<std::uint32_t>(game.rt.wallClockSeconds()));
    // The number runs from 1 to the size of the list, so users take 1 off for the index. With the
    // single picture here it comes out as 1.
    t.randomPromo = game.rt.random().range(1, static_cast<int>(t.promos.size()));
    t.promoY = game.screen.screenOriginY + 29;
    const std::string& picture = t.promos[static_cast<std::size_t>(t.randomPromo - 1)];
    // The panel waits at promoParkedY, above the screen; promoY is where slideInPromo brings it.
    t.promo = button(game, "Images/Promo/" + picture, 73, 132, {game.screen.screenOriginX + 38, promoParkedY}, "more");
}

void loadMenu(core::Game& game) {
    auto& t = game.menus.title;
    const auto& s = game.screen;
    auto back = button(game, "Images/UI/backButton.png", 64, 64, {s.screenOriginX + 27, s.screenOriginY + 5}, "back");
    back->tint = core::textGrey;
    game.layers.backButton = back;
    // The resting place is kept apart from the button's x, because the button starts 400 past the
    // canvas's right edge and goes back there when the title leaves.
    t.forParentsButtonX = s.screenEdgeX - 65;
    t.forParentsButton = button(game, "Images/UI/forParentsButton.png", 115, 75,
                                {engine::canvasWidth + 400, s.screenOriginY + 24}, "openParentsMenu");
    t.playLogoButton = button(game, "Images/UI/playButtonColorLogo.png", 700, 300,
                              {s.center - 6, engine::canvasHeight / 1.45}, "play");
    t.playArrowInitX = s.screenEdgeX - 60;
    t.playArrow = button(game, "Images/UI/playArrow.png", 18, 27, {t.playArrowInitX, engine::canvasHeight / 2}, "play");
    // The frame count starts here only and not at each entrance, so the sway goes on from where it
    // stopped.
    t.playArrowFrame = 0;
    buildHoldPrompt(game);
    buildParentsMenu(game);
    listenForMenuKeys(game);
    listenForMenuKeyHand(game);
}

void title(core::Game& game) { game.rt.after(entranceDelayMs, [&game] { titleAnimation2(game); }); }

void titleAnimation2(core::Game& game) {
    // A level started straight away (from the command line) has the screen by now.
    if (game.screenState.currentState != core::Screen::title) return;
    auto& t = game.menus.title;
    // On a remote neither the promotion nor the parents' button comes in; both stay parked and
    // invisible.
    if (showsParentsButton(game)) {
        slideInPromo(game);
        game.rt.tweenTo(t.forParentsButton, core::easeOut({.x = t.forParentsButtonX, .alpha = 1}));
    }
    game.rt.tweenTo(t.playLogoButton, core::easeOut({.alpha = 1}));
    game.rt.tweenTo(t.playArrow, core::easeOut({.alpha = 1}));
    showPlayingChild(game);
    game.rt.after(presenterDelayMs, [&game] {
        effects::startCharAnim(game, game.screen.halfW);
        game.presenter.hat->alpha = 0;
        // The figure stands behind the name of the game and its play arrow.
        game.menus.title.playLogoButton->toFront();
        // The order matters: the arrow is lifted after the logo and so ends above it.
        game.menus.title.playArrow->toFront();
    });
    // An earlier sway is ended before the new listener is added, so that two do not advance the
    // frame count together.
    stopArrow(game);
    t.playArrowFloat = game.rt.own(game.rt.addFrameListenerFor(t.playArrow, [&game] { playArrowFloat(game); }));
    game.rt.after(openInputDelayMs, [&game] { greet(game); });
}

void closeMenu(core::Game& game) {
    game.rt.tweenTo(game.menus.title.playArrow, core::easeOut({.alpha = 0}));
    stopArrow(game);
}

void slideInPromo(core::Game& game) {
    // The parent's switch, a page to open and a build with the parents' button must all be there.
    if (!game.savedData.enablePromo || !hasPromotedApp(game) || !showsParentsButton(game)) return;
    auto& t = game.menus.title;
    game.rt.tweenTo(t.promo, core::easeOut({.y = t.promoY, .alpha = 1}));
}

void slideOutPromo(core::Game& game) {
    // No conditions are needed on the way out: a panel that never came in is already where this
    // tween ends.
    game.rt.tweenTo(game.menus.title.promo, core::easeOut({.y = promoParkedY, .alpha = 0}));
}

}  // namespace menus
