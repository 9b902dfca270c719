/*
 * Asks a family which child is playing, with one card for each child, and hands the choice on to
 * the carousel. enterWhosPlaying builds the heading and cards in one group and slides it in; only
 * on arrival do the keys, the hand and the input gate start. pickChild makes the chosen child the
 * current one, reloads the carousel if that is a change, and asks changeScreen for the carousel,
 * which leads back to leaveWhosPlaying. The parts live in game.menus.whosPlaying, which slideAway
 * empties at once while the old group is still moving.
 */
#include "menus/whos_playing.h"

#include <algorithm>

#include "content/channels.h"
#include "core/input_gate.h"
#include "core/look.h"
#include "core/save_data.h"
#include "level/sound_player.h"
#include "level/text_objects.h"
#include "menus/carousel.h"
#include "menus/hold_gate.h"
#include "menus/screens.h"
#include "menus/title_screen.h"
#include "menus/whos_playing_layout.h"

namespace menus {

namespace {

constexpr double headingFontSize = 30;
constexpr double headingPadding = 14;
constexpr double headingFrame = 4;
constexpr double slideAwayX = 1000;

// A card's parts, as shares of its width: a frame, the name's band at the top, the picture below.
constexpr double frameShare = 0.04;
// On a card 100 wide the name's band runs from 4 to 34 below the top and the picture from 36 to
// 102, so cardAspect has to leave room for more than the width.
constexpr double nameTopShare = 0.04;
constexpr double nameBandShare = 0.30;
constexpr double nameFontShare = 0.16;
constexpr double nameWidthShare = 0.86;
constexpr double pictureShare = 0.66;
constexpr double pictureGapShare = 0.02;

const engine::Color frameBrown = engine::Color::fromRgb255(139, 94, 60);
const engine::Color cardCream = engine::Color::fromRgb255(255, 251, 240);

std::string cardName(std::size_t index) { return "child" + std::to_string(index + 1); }

// Measuring changes the text itself: the words stay in it, unwrapped, so a caller has to put the
// full name back.
double widthOnOneLine(engine::Text& text, const std::string& words) {
    text.setWrapWidth(0);
    text.setText(words);
    return text.width();
}

// A long name wraps at its spaces; one that still does not fit its band is drawn smaller, never cut.
void fitName(engine::Text& name, double width) {
    const std::string full = name.text();
    const double wide = width * nameWidthShare, tall = width * nameBandShare;
    // The size is set before measuring, since the widths below depend on it.
    name.setFontSize(width * nameFontShare);
    double widestWord = 0;
    std::size_t from = 0;
    while (from <= full.size()) {
        // When no space is left, find gives npos and min turns it into the end of the name. "Anna
        // Lee" gives the words 0 to 4 and 5 to 8; from is then 9 and the loop ends.
        std::size_t space = std::min(full.find(' ', from), full.size());
        widestWord = std::max(widestWord, widthOnOneLine(name, full.substr(from, space - from)));
        from = space + 1;
    }
    // This measurement comes last on purpose: it leaves the full name in the text again.
    const bool wraps = widthOnOneLine(name, full) > wide && full.find(' ') != std::string::npos;
    if (wraps) name.setWrapWidth(wide);
    // Wrapping breaks only at spaces, so a single word can still be wider than the band; the
    // widest word decides the scale then.
    const double drawnWidth = wraps ? widestWord : name.width();
    // The 1.0 in the outer min keeps short names from growing, and the inner ones keep an empty
    // name from dividing by zero. On a card 100 wide the band is 86 by 30, so a single word 172
    // wide and 16 high is drawn at half size.
    name.xScale = name.yScale = std::min({1.0, wide / std::max(1.0, drawnWidth), tall / std::max(1.0, name.height())});
}

// The card's parts around its middle, for its width now.
void shapeCard(engine::Group& card, double width) {
    // The parts are found by their order in newCard: frame, inside, name, picture. Adding or
    // moving a part there means changing the indices here, the cast to Text above all.
    const auto& parts = card.children();
    // The group's origin is the middle of the card, so its top lies half a height above zero.
    const double height = width * cardAspect, top = -height / 2;
    parts[0]->setSize(width, height);
    const double frame = width * frameShare;
    parts[1]->setSize(width - 2 * frame, height - 2 * frame);
    auto& name = static_cast<engine::Text&>(*parts[2]);
    fitName(name, width);
    // The name sits in the middle of its band: 0.04 + 0.30 / 2 = 0.19 of the width below the top.
    name.y = top + width * (nameTopShare + nameBandShare / 2);
    const double picture = width * pictureShare;
    parts[3]->setSize(picture, picture);
    parts[3]->y = top + width * (nameTopShare + nameBandShare + pictureGapShare) + picture / 2;
}

engine::Ref<engine::Group> newCard(core::Game& game, engine::Group& group, const core::Child& child, std::size_t index) {
    auto card = game.rt.newGroup(group);
    card->name = cardName(index);
    // The parts are made 1 by 1 in size and get their real measures from shapeCard once the layout
    // is known.
    auto frame = game.rt.newRect(*card, 0, 0, 1, 1);
    frame->tint = frameBrown;
    auto inside = game.rt.newRect(*card, 0, 0, 1, 1);
    inside->tint = cardCream;
    auto name = game.rt.newText(*card, child.name, level::fontName(game), headingFontSize);
    name->tint = core::textGrey;
    game.rt.newImage(*card, core::pictureFileOf(child), 1, 1);
    // The card keeps the child's index, so it stands for the right child only while the list keeps
    // its order. pickChild checks the gate and the range.
    card->setTouchListener([&game, index](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::began) pickChild(game, index);
        return true;
    });
    return card;
}

// The heading stands on a sign of the cards' colours, so that it reads over the sky, the sun or nothing.
engine::Ref<engine::Group> newHeading(core::Game& game, engine::Group& group) {
    auto sign = game.rt.newGroup(group);
    auto frame = game.rt.newRect(*sign, 0, 0, 1, 1);
    frame->tint = frameBrown;
    auto inside = game.rt.newRect(*sign, 0, 0, 1, 1);
    inside->tint = cardCream;
    auto text = game.rt.newText(*sign, "Who's playing?", level::fontName(game), headingFontSize);
    text->tint = core::textGrey;
    // Around a text 200 by 30 the frame becomes 236 by 38 and the inside 228 by 30, which leaves a
    // brown edge of 4 on each side.
    frame->setSize(text->width() + 2 * (headingPadding + headingFrame), text->height() + 2 * headingFrame);
    inside->setSize(text->width() + 2 * headingPadding, text->height());
    return sign;
}

void build(core::Game& game) {
    auto& picker = game.menus.whosPlaying;
    picker.group = game.rt.newGroup(game.rt.stage());
    picker.heading = newHeading(game, *picker.group);
    picker.cards.clear();
    const auto& family = game.children.list;
    for (std::size_t i = 0; i < family.size(); ++i) picker.cards.push_back(newCard(game, *picker.group, family[i], i));
    // The hand starts on the child who played last, held to the last card if that index lies past
    // the list.
    picker.handOn = std::min(game.children.current, family.size() - 1);
    layOutWhosPlayingCards(game);
}

void arrived(core::Game& game) {
    // The screen may have changed while the group was sliding in; the voice and the open gate
    // would then fall on another screen.
    if (game.screenState.currentState != core::Screen::whosPlaying) return;
    level::playReservedChannel(game, game.sounds.whosPlayingSound, content::channel::titleVoice);
    listenToWhosPlayingKeys(game);
    placeWhosPlayingHand(game);
    core::makeButtonsActive(game);
}

// The screen goes the way it was left by: on to the carousel, to the left; back to the title, to the right.
void slideAway(core::Game& game, double x) {
    auto& picker = game.menus.whosPlaying;
    // The listeners and the entering tween are let go before the group starts out, so that the way
    // in does not pull against the way out or call arrived.
    picker.keyListener.reset();
    picker.pointerListener.reset();
    picker.arrival.reset();
    auto leaving = picker.group;
    // With the state empty a late layout call finds no group and returns. The local copy keeps the
    // group for the tween, which removes it at the end.
    picker = {};
    game.rt.tweenTo(leaving, core::easeOut({.x = x, .alpha = 0}, core::slideMs, [leaving] {
        if (leaving) leaving->removeSelf();
    }));
}

}  // namespace

// One child alone has nothing to pick, and a set childAsked skips the question too.
bool familyPicks(const core::Game& game) { return game.children.list.size() >= 2 && !game.childAsked; }

void enterWhosPlaying(core::Game& game, core::Screen previous) {
    build(game);
    auto& group = game.menus.whosPlaying.group;
    // From the title the picker follows the name of the game as it fades; back from the carousel it comes
    // from the left, the way the carousel goes.
    const bool fromTitle = previous == core::Screen::title;
    group->x = fromTitle ? slideAwayX : -slideAwayX;
    group->alpha = 0;
    engine::TweenSpec in = core::easeOut({.x = 0, .alpha = 1}, core::slideMs, [&game] { arrived(game); });
    // The wait of fadeMs lets the name of the game fade before the cards come over it.
    if (fromTitle) in.delay = core::fadeMs;
    // The tween is kept so that slideAway can drop it when the screen is left early.
    game.menus.whosPlaying.arrival = game.rt.own(game.rt.tweenTo(group, in));
    if (showsParentsButton(game)) {
        game.layers.backButton->toFront();
        game.rt.tweenTo(game.layers.backButton, core::easeOut({.alpha = 1}));
    }
}

void leaveWhosPlaying(core::Game& game, core::Screen next) {
    // Going on to the carousel keeps the back button; any other way out fades it.
    if (next == core::Screen::select) {
        slideAway(game, -slideAwayX);
        selectAnimation1(game);
        return;
    }
    slideAway(game, slideAwayX);
    game.rt.tweenTo(game.layers.backButton, core::easeOut({.alpha = 0}));
}

void pickChild(core::Game& game, std::size_t index) {
    // changeScreen shuts the gate, so a second touch on a card during the slide picks nobody.
    if (!game.screenState.buttonsActive || game.screenState.currentState != core::Screen::whosPlaying) return;
    if (index >= game.children.list.size()) return;
    click(game);
    if (index != game.children.current) {
        // The index is set first, because loadPlayingChild is told only the game and not which
        // child was picked.
        game.children.current = index;
        core::loadPlayingChild(game);
        // The carousel shows the stars, worlds and wake-ups of the child who plays now.
        menuUnload(game);
        // The old carousel is stopped and reset before the new one is built. For the child already
        // playing all of this is skipped and the carousel stays as it is.
        menuReset(game);
        loadScrollMenu(game);
        // The rebuilt carousel may lie over the back button, which is lifted again.
        game.layers.backButton->toFront();
    }
    changeScreen(game, core::Screen::select);
}

void layOutWhosPlayingCards(core::Game& game) {
    auto& picker = game.menus.whosPlaying;
    // The layout can be asked for when no picker is up; there is nothing to place then.
    if (!picker.group) return;
    const WhosPlayingLayout layout = layOutWhosPlaying(picker.cards.size(), game.screen);
    picker.columns = layout.columns;
    picker.cardWidth = layout.cardWidth;
    picker.heading->x = game.screen.halfW;
    picker.heading->y = layout.headingY;
    for (std::size_t i = 0; i < picker.cards.size(); ++i) {
        auto& card = *picker.cards[i];
        card.x = layout.centres[i].x;
        card.y = layout.centres[i].y;
        // Each call shapes the cards from the width alone, so it can be repeated whenever the
        // screen's measures change.
        shapeCard(card, layout.cardWidth);
    }
    // The hand is placed last, since the cards have only now reached their places.
    placeWhosPlayingHand(game);
}

}  // namespace menus
