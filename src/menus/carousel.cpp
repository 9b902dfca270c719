/*
 * Builds the row of level characters and carries it from the menu into a level and through a
 * level's end. loadScrollMenu makes the whole row anew and parks it off screen; selectAnimation1
 * then brings it in, starts the per-frame positionMenu and later opens it to input. Two indexes in
 * game.menus.carousel steer it: itemIndex is the item the row is heading for, centredIndex the one
 * nearest the middle now. startCentredLevel works from centredIndex, the waking steps after a
 * level from itemIndex. Pointers into the item list hold only until the next rebuild.
 */
#include "menus/carousel.h"

#include "content/channels.h"
#include "content/records.h"
#include "core/input_gate.h"
#include "effects/particles.h"
#include "level/introduction.h"
#include "level/slide_in.h"
#include "level/sound_player.h"
#include "menus/screens.h"
#include "menus/title_screen.h"
#include "menus/worlds.h"
#include "practice/level_stars.h"
#include "engine/forget.h"
#include "core/look.h"

namespace menus {

namespace {

constexpr double offScreenX = 1000;
constexpr double armingMs = 700;

// The texts under the centred character, below the screen's middle (higher on Android, whose type is
// taller), and the star that stands before a completed character's name.
constexpr double nameFontSize = 33;
constexpr double nameBelowMiddle = 126;
constexpr double nameBelowMiddleAndroid = 52;
constexpr double levelTitleFontSize = 20;
constexpr double levelTitleBelowMiddle = 155;
constexpr double levelTitleBelowMiddleAndroid = 108;
constexpr double starWidth = 31;
constexpr double starHeight = 29;
constexpr double starLeftOfMiddle = 60;
constexpr double starBelowMiddle = 123;

// A sleeper's three z's, each starting higher, larger and fainter than the one before.
constexpr double zWidth = 28;
constexpr double zHeight = 25;
struct ZStart {
    double rise, scale, alpha;
};
constexpr std::array<ZStart, 3> zStarts{{{0, 0.4, 1}, {30, 0.7, 0.6}, {60, 1.0, 0.2}}};

// Starting a level: the chosen character swells, the row slides away to the right past the screen's
// edge (slower when the level starts by itself), and the menu music fades.
constexpr double chosenScale = 1.5;
constexpr double snapBackMs = 1;  // once hidden, the character is at its own size again at once
constexpr double slideAwayPerItem = 256;
constexpr double slideAwayBeyond = 1000;
constexpr double slideAwayTapMs = 700;
constexpr double slideAwayAutomaticMs = 900;
constexpr double slideAwayDelayMs = 710;
constexpr double menuMusicFadeMs = 1000;

// The star pop of a first completion: the star shrinks into place from larger, in a burst of confetti.
constexpr double starPopScale = 1.5;
constexpr double starPopMs = 500;
constexpr double starSettleScale = 1.15;
constexpr double starSettleMs = 100;
constexpr const char* confettiImage = "Images/confettiParticle.png";
constexpr double confettiSize = 12;
constexpr int confettiCount = 40;
constexpr int confettiBlue = 200;  // full red and green: a warm white

// The next character waking on screen: its z's fade, it swells a little, then its eyes open.
constexpr double zFadeMs = 250;
constexpr double wakeScale = 1.3;
constexpr double wakeMs = 100;
constexpr double eyesOpenMs = 250;

void menuInit(core::Game& game, engine::Group& container) {
    auto& c = game.menus.carousel;
    const auto& s = game.screen;
    bool android = game.isAndroid();
    c.menuGroup = game.rt.newGroup(container);
    // The old items refer to display objects of the former container, and addMenuItem takes each
    // new item's place from the list's size, so the list has to start empty.
    c.items.clear();
    c.currentWorld = "World1";
    c.nameText = game.rt.newText(container, "", c.selectFont, nameFontSize);
    c.nameText->x = s.halfW;
    c.nameText->y = s.halfH + (android ? nameBelowMiddleAndroid : nameBelowMiddle);
    c.levelTitleText = game.rt.newText(container, "", c.selectFont, levelTitleFontSize);
    c.levelTitleText->x = s.halfW;
    c.levelTitleText->y = s.halfH + (android ? levelTitleBelowMiddleAndroid : levelTitleBelowMiddle);
    for (const auto& text : {c.nameText, c.levelTitleText}) text->tint = worldTextColour(game);
    c.star = game.rt.newImage(container, "Images/UI/selectionStar.png", starWidth, starHeight);
    c.star->x = s.halfW - starLeftOfMiddle;
    c.star->y = s.halfH + starBelowMiddle;
    c.star->alpha = 0;
}

void addMenuItem(core::Game& game, const content::CarouselRow& row, double pictureWidth, double pictureHeight) {
    auto& c = game.menus.carousel;
    core::CarouselItem item;
    item.group = game.rt.newGroup(*c.menuGroup);
    // The place comes from the items added so far and not from the record's row number, so a row
    // that loadScrollMenu skips leaves no gap.
    item.group->x = game.screen.center + core::Carousel::itemSpacing * static_cast<double>(c.items.size());
    item.group->y = game.screen.halfH;
    item.item = game.rt.newImage(*item.group, row.picture, pictureWidth, pictureHeight);
    for (std::size_t k = 0; k < zStarts.size(); ++k) {
        auto z = game.rt.newImage(*item.group, "Images/UI/z.png", zWidth, zHeight);
        z->x = row.z.x;
        z->y = row.z.y - zStarts[k].rise;
        z->xScale = z->yScale = zStarts[k].scale;
        z->alpha = zStarts[k].alpha;
        z->tint = worldTextColour(game);
        item.z[k] = z;
        item.zInitX[k] = z->x;
    }
    // This is the base height without the rise: with a base of -40 the three z's start at -40, -70
    // and -100, while zInitY is -40.
    item.zInitY = row.z.y;
    // The character was created before its z's, so it is raised over them here; the eyelids are
    // created afterwards and so lie on top of the character.
    item.item->toFront();
    item.eyelids = game.rt.newImage(*item.group, "Images/UI/" + row.eyelids.image + ".png", row.eyelids.width,
                                    row.eyelids.height);
    item.eyelids->x = row.eyelids.position.x;
    item.eyelids->y = row.eyelids.position.y;
    item.levelID = row.levelID;
    item.world = row.world;
    item.text = row.name;
    item.text2 = row.title;
    item.sound = game.rt.audio().load(row.voice);
    // This reads the progress as it is before applyWakeRules has run. A character that only those
    // rules wake is still drawn asleep here, and openAwakeEyes clears its eyelids and z's on the
    // first frame.
    if (isPromotional(item) || !isAsleep(game, item)) {
        item.eyelids->alpha = 0;
        for (const auto& z : item.z) z->alpha = 0;
    }
    item.group->x += row.offset.x;
    item.group->y += row.offset.y;
    c.items.push_back(std::move(item));
}

// The first unplayed character is always awake, and so is the one after every completed level.
void applyWakeRules(core::Game& game) {
    auto& levels = game.progress.levels;
    // Levels count from 1. With 1 to 3 completed the loop stops at 4 and wakes it; if 6 was
    // completed as well, the second loop also wakes 7.
    int first = 1;
    while (first < levels.size() && levels[first].completed) ++first;
    levels[first].awake = true;
    for (int n = 1; n <= core::LevelRunState::totalLevels; ++n) {
        // For the last level this writes the entry after it, so the list must accept the index
        // totalLevels + 1.
        if (levels[n].completed) levels[n + 1].awake = true;
    }
}

bool completed(const core::Game& game, const core::CarouselItem& item) {
    return game.progress.levels[item.levelID].completed;
}

// The carousel takes input again on every return but one: from the first completion of a level (its star
// pop still pending) whose next character was asleep, not yet completed and not the last, the after-level
// sequence goes on to start that character's level by itself.
bool shouldArm(const core::Game& game) {
    const auto& run = game.levelRun;
    if (!run.endOfGame) return true;
    // Only a level's end gets this far. The item after itemIndex is looked at, so the answer
    // depends on whether stepToNext has already run.
    const auto& c = game.menus.carousel;
    const auto* after = carouselItemAt(game, c.itemIndex + 1);
    bool afterCompleted = after && completed(game, *after) && !isPromotional(*after);
    // itemIndex counts from 0, so adding 1 gives the place counted from 1: in a row of 14 levels,
    // index 13 gives 14 and the test is true.
    bool targetIsLast = c.itemIndex + 1 == c.totalAvailLevels;
    bool nextStartsByItself = run.levelNotCompleted && run.nextCharLocked && !afterCompleted && !targetIsLast;
    return !nextStartsByItself;
}

void arm(core::Game& game) {
    // Runs once per entrance, from the timer of selectAnimation1. When it declines, neither the
    // listeners nor the select screen are set here, so input can't cut into the sequence that
    // starts the next level.
    if (!shouldArm(game)) return;
    listenToCarousel(game);
    changeScreen(game, core::Screen::select);
    core::makeButtonsActive(game);
}

// Gives the item the row is heading for, which during a scroll differs from the centred one. It is
// null when itemIndex lies outside the row, as after a step past the last item.
core::CarouselItem* targetItem(core::Game& game) {
    auto& c = game.menus.carousel;
    if (c.itemIndex < 0 || c.itemIndex >= static_cast<int>(c.items.size())) return nullptr;
    return &c.items[static_cast<std::size_t>(c.itemIndex)];
}

}  // namespace

// The promotional item's levelID is a marker and not a level, so this has to be asked before the
// ID is used as an index into the progress list.
bool isPromotional(const core::CarouselItem& item) { return item.levelID == core::Carousel::selectableChar; }

bool isAsleep(const core::Game& game, const core::CarouselItem& item) {
    // The order matters: the short circuit keeps the promotional item's ID away from the progress
    // list.
    return !isPromotional(item) && !game.progress.levels[item.levelID].awake;
}

bool offersPromotionalItem(const core::Game& game) {
    const auto& store = game.version.appStore;
    return store != core::Store::amazon && store != core::Store::ouya && hasPromotedApp(game) && game.savedData.enablePromo;
}

// Searches by ID, so callers need not assume that level n sits at index n - 1.
std::optional<int> itemOfLevel(const core::Game& game, int level) {
    const auto& items = game.menus.carousel.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].levelID == level) return static_cast<int>(i);
    }
    return std::nullopt;
}

void loadSelectScreen(core::Game& game) {
    auto& c = game.menus.carousel;
    // Has to be set before loadScrollMenu, which creates the name and title texts with this font.
    c.selectFont = game.isAndroid() ? "BigSky_1" : "Big Sky";
    c.snoreOne = game.rt.audio().load("Audio/snoreOut2.mp3");
    c.snoreTwo = game.rt.audio().load("Audio/snoreIn1.mp3");
    loadScrollMenu(game);
}

void loadScrollMenu(core::Game& game) {
    auto& container = game.layers.mainContainer;
    // On the first build there is no container yet. On a rebuild its children go first, and each
    // removeSelf must shorten the list, since the loop ends only when it is empty.
    if (container) {
        auto& children = container->children();
        while (!children.empty()) children.back()->removeSelf();
        container->removeSelf();
    }
    container = game.rt.newGroup(game.rt.stage());
    container->x = 0;
    // The log is read here, while the carousel is built, never while it moves.
    practice::readStars(game);
    menuInit(game, *container);
    const auto& record = game.content->carousel;
    for (const auto& row : record.rows) {
        if (row.levelID == core::Carousel::selectableChar && !offersPromotionalItem(game)) continue;
        addMenuItem(game, row, record.pictureWidth, record.pictureHeight);
    }
    // Runs on every build, so awake flags follow from the completed levels even if the stored
    // progress lacks them.
    applyWakeRules(game);
    game.menus.carousel.totalAvailLevels = core::LevelRunState::totalLevels;
    // selectAnimation1 slides the row in from here.
    container->x = offScreenX;
}

void menuUnload(core::Game& game) {
    // Letting go of these handles ends what they own: the per-frame update, a name still waiting
    // to be spoken and the touch input.
    auto& c = game.menus.carousel;
    c.positionMenu.reset();
    c.itemCentered.reset();
    c.touchListener.reset();
    stopCarouselKeys(game);
    stopSleepingAnimations(game);
}

void menuReset(core::Game& game) {
    if (game.layers.mainContainer) game.layers.mainContainer->x = 0;
    if (game.menus.carousel.menuGroup) game.menus.carousel.menuGroup->x = 0;
}

void stopCarouselKeys(core::Game& game) { game.menus.carousel.keyListener.reset(); }

void selectAnimation1(core::Game& game) {
    auto& c = game.menus.carousel;
    auto& container = game.layers.mainContainer;
    // With calm motion a container waiting at 1000 jumps to 24 first and covers only that stretch;
    // otherwise it starts from where it is.
    container->x = level::slideStart(game, container->x, 0);
    game.rt.tweenTo(container, core::easeOut({.x = 0, .alpha = 1}));
    if (showsParentsButton(game)) game.rt.tweenTo(game.layers.backButton, core::easeOut({.alpha = 1}));
    // Makes the first positionMenu frame treat the centred item as new even if its index hasn't
    // changed; without it the freshly built name and title could stay empty.
    game.levelRun.fromMenu = true;
    c.positionMenu = game.rt.own(game.rt.addFrameListenerFor(c.menuGroup, [&game] { positionMenu(game); }));
    game.rt.after(armingMs, [&game] { arm(game); });
}

void carouselClick(core::Game& game) {
    const auto& store = game.version.appStore;
    // The short-sound player below doesn't go through playReservedChannel, so the sounds switch
    // has to be checked here.
    if (!game.savedData.enableSounds) return;
    if (store == core::Store::googlePlay || store == core::Store::amazon || store == core::Store::samsung) {
        game.rt.audio().playShort(game.sounds.clickSound, [&game] { level::stopButtonSound(game); },
                                  game.savedData.soundsVolume);
        // Without this return the click would sound a second time on the reserved channel.
        return;
    }
    level::playReservedChannel(game, game.sounds.clickSound, content::channel::menuClick);
}

// Leaves the carousel for the level: the centred character swells, white covers the row, and the
// introduction begins when the white is full. Does nothing if centredIndex names no item. The two
// forms differ in the key handling, the click and the slide's length.
void startCentredLevel(core::Game& game, LevelStart form) {
    auto& c = game.menus.carousel;
    auto& run = game.levelRun;
    auto& layers = game.layers;
    const auto* centred = carouselItemAt(game, c.centredIndex);
    if (!centred) return;
    if (form == LevelStart::tap) stopCarouselKeys(game);
    run.level = centred->levelID;
    run.curGame = 1;
    // Only the chosen character may be enlarged, so its neighbours return to size 1. At either end
    // of the row one of them is null and is skipped.
    for (int side : {-1, 1}) {
        if (const auto* neighbour = carouselItemAt(game, c.centredIndex + side)) neighbour->group->xScale = neighbour->group->yScale = 1;
    }
    changeScreen(game, core::Screen::game);
    // The white is raised first and the introduction's lines after it; in the reverse order the
    // white could cover them.
    layers.bgWhite->toFront();
    for (const auto& line : {game.texts.line1, game.texts.line3, game.texts.line5}) {
        if (line) line->toFront();
    }
    game.rt.tweenTo(layers.backButton, core::easeOut({.alpha = 0}));
    // The callback keeps its own reference to the group, because the item pointer would dangle if
    // the row were rebuilt during the fade.
    auto character = centred->group;
    game.rt.tweenTo(character, core::easeOut({.xScale = chosenScale, .yScale = chosenScale}, core::fadeMs, [&game, character] {
        game.rt.tweenTo(character, {.values = {.xScale = 1, .yScale = 1}, .time = snapBackMs});
    }));
    // The farther along the row the character is, the longer the part to its left that must clear
    // the screen. Index 2 gives 3 * 256 + 1000 = 1768. With the delay a tapped start is done after
    // 710 + 700 = 1410 ms, an automatic one after 1610 ms.
    engine::TweenSpec away = core::easeOut({.x = (c.centredIndex + 1) * slideAwayPerItem + slideAwayBeyond},
                                           form == LevelStart::tap ? slideAwayTapMs : slideAwayAutomaticMs);
    away.delay = slideAwayDelayMs;
    game.rt.tweenTo(layers.mainContainer, away);
    // The introduction hangs on the end of this fade, so it can't begin while the carousel still
    // shows through.
    game.rt.tweenTo(layers.bgWhite, core::easeOut({.alpha = 1}, core::fadeMs, [&game] { level::gameStartAnim1(game); }));
    for (const auto& text : {engine::Ref<engine::DisplayObject>(c.nameText), engine::Ref<engine::DisplayObject>(c.levelTitleText),
                             engine::Ref<engine::DisplayObject>(c.star)}) {
        game.rt.tweenTo(text, core::easeOut({.alpha = 0}));
    }
    game.rt.audio().fadeTo(content::channel::menuMusic, 0, menuMusicFadeMs);
    if (form == LevelStart::tap) carouselClick(game);
    level::playReservedChannel(game, game.sounds.harpTransitionSound, content::channel::levelStart);
    // Ends the previous level's closing state; while endOfGame stays set, shouldArm can hold back
    // input and keepsSleepingLook can keep the next character asleep.
    run.endOfGame = false;
    run.endZZZ = false;
    centred->eyelids->alpha = 0;
    for (const auto& z : centred->z) z->alpha = 0;
    // Drops a timer or tween left from the last level's end, so that it can't act on the level now
    // starting.
    run.endGameTimer.reset();
    run.endGameTransition.reset();
}

std::optional<int> carouselItemLevel(const core::Game& game, int offset) {
    auto played = itemOfLevel(game, game.levelRun.level);
    if (!played) return std::nullopt;
    // The offset counts items in the row, from the level just played. After the last level an
    // offset of 1 reaches the promotional item or the row's end, and both give no level.
    const auto* item = carouselItemAt(game, *played + offset);
    if (!item || isPromotional(*item)) return std::nullopt;
    return item->levelID;
}

void starPop(core::Game& game) {
    auto& star = game.menus.carousel.star;
    // The picture is changed before the pop, so the star already shows its new look as it shrinks.
    star->setPath(practice::starPicture(practice::starLook(game, game.levelRun.level)));
    // tweenFrom runs from the given scale to the one the star has now, so the star ends at the
    // size it had before the call.
    game.rt.tweenFrom(star, {.values = {.xScale = starPopScale, .yScale = starPopScale}, .time = starPopMs,
                             .easing = engine::Easing::inExpo});
    // The star's position is relative to its container, so it is converted to content coordinates
    // for the burst to appear on the star.
    engine::Point at = star->localToContent({0, 0});
    effects::newEmitter(game, {.image = confettiImage, .width = confettiSize, .height = confettiSize,
                               .count = confettiCount, .x = at.x, .y = at.y, .red = 255, .green = 255,
                               .blue = confettiBlue});
}

void starSettle(core::Game& game) {
    // Kept in endGameTransition so that startCentredLevel can end it by resetting that handle.
    game.levelRun.endGameTransition = game.rt.own(game.rt.tweenTo(
        game.menus.carousel.star, core::easeOut({.xScale = starSettleScale, .yScale = starSettleScale}, starSettleMs)));
}

// Moves only the target; the spring in positionMenu then rolls the row there over the next frames.
// The three steps below act on whichever item is the target when they are called.
void stepToNext(core::Game& game) { game.menus.carousel.itemIndex += 1; }

void nextStopsSnoring(core::Game& game) {
    auto* next = targetItem(game);
    if (!next) return;
    for (const auto& z : next->z) game.rt.tweenTo(z, core::easeOut({.alpha = 0}, zFadeMs));
    game.rt.tweenTo(next->group, core::easeOut({.xScale = 1, .yScale = 1}, zFadeMs));
    auto& pulse = game.menus.carousel.char2Transition;
    // The pulse also drives the character's size, so it has to go or it would work against the
    // tween back to 1.
    pulse.reset();
}

void nextWakes(core::Game& game) {
    // Leaves the character at 1.3; nextOpensEyes brings it back to 1, so the two belong together
    // in this order.
    if (auto* next = targetItem(game)) game.rt.tweenTo(next->group, core::easeOut({.xScale = wakeScale, .yScale = wakeScale}, wakeMs));
}

void nextOpensEyes(core::Game& game) {
    auto* next = targetItem(game);
    if (!next) return;
    game.rt.tweenTo(next->eyelids, core::easeOut({.alpha = 0}, eyesOpenMs));
    game.rt.tweenTo(next->group, {.values = {.xScale = 1, .yScale = 1}, .time = wakeMs, .easing = engine::Easing::inExpo});
}

const core::CarouselItem* carouselItemAt(const core::Game& game, int index) {
    const auto& items = game.menus.carousel.items;
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(index)];
}

}  // namespace menus
