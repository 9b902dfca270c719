/*
 * Runs the carousel frame by frame: it moves the row, finds the character nearest the middle and
 * brings eyes, star, name and background into line with it. positionMenu sets the order, since
 * each step uses the row position or the index left by the one before. A change of centre, or the
 * first frame after entering from the menu, also rewrites the texts and may have the name spoken.
 * Last, it carries out a waiting request to start the next level.
 */
#include <algorithm>
#include <cmath>

#include "content/channels.h"
#include "level/sound_player.h"
#include "menus/carousel.h"
#include "menus/worlds.h"
#include "practice/level_stars.h"

namespace menus {

namespace {

constexpr double springKeep = 0.82;
constexpr double springPull = 0.04;
constexpr double settled = 2;
constexpr double starGapBeforeName = 3;

// Rounds to the nearest item: a row moved 1.4 spacings to the left gives floor(1.9) = 1. Past the
// row's ends the result is -1 or beyond the last index, so callers must check or clamp it.
int nearestItem(double menuX) { return static_cast<int>(std::floor(-menuX / core::Carousel::itemSpacing + 0.5)); }

void scroll(core::Carousel& c) {
    auto& row = *c.menuGroup;
    const double rest = -c.itemIndex * core::Carousel::itemSpacing;
    // During a drag the row follows the offset exactly and the spring rests; once the offset is 0
    // again, the spring pulls the row to itemIndex.
    if (c.dragOffset != 0) {
        row.x = c.dragOffset + rest;
        return;
    }
    double distance = rest - row.x;
    // Both must be small: a fast row just passing its resting place must not be stopped there.
    if (std::abs(c.scrollVelocity) < settled && std::abs(distance) < settled) {
        c.scrollVelocity = 0;
        row.x = rest;
        return;
    }
    // From standstill 200 units away the first step is 0.04 * 200 = 8, the next 0.82 * 8 + 0.04 *
    // 192 = 14.24. The step is per frame, so the speed follows the frame rate.
    c.scrollVelocity = springKeep * c.scrollVelocity + springPull * distance;
    row.x += c.scrollVelocity;
}

// During a first completion's sequence the next character keeps its sleeping look, although the progress
// list already calls it awake, until it wakes on screen.
bool keepsSleepingLook(const core::Game& game, const core::CarouselItem& item) {
    const auto& run = game.levelRun;
    // After a first completion of level 3 this holds for level 4 until endOfGame or nextCharLocked
    // is cleared, or level 4 is completed.
    return run.endOfGame && run.nextCharLocked && item.levelID == run.level + 1 &&
           !game.progress.levels[run.level + 1].completed;
}

void openAwakeEyes(core::Game& game) {
    for (auto& item : game.menus.carousel.items) {
        if (isPromotional(item)) item.group->xScale = item.group->yScale = 1;
        if (isPromotional(item) || isAsleep(game, item) || keepsSleepingLook(game, item)) continue;
        item.eyelids->alpha = 0;
        for (const auto& z : item.z) z->alpha = 0;
    }
}

bool playableCompleted(const core::Game& game, const core::CarouselItem* item) {
    return item && !isPromotional(*item) && game.progress.levels[item->levelID].completed;
}

void starAndName(core::Game& game, int centred) {
    auto& c = game.menus.carousel;
    const auto& run = game.levelRun;
    const auto* item = carouselItemAt(game, centred);
    const auto* target = carouselItemAt(game, c.itemIndex);
    auto showStar = [&] {
        c.nameText->setText(" " + item->text);
        c.star->setPath(practice::starPicture(practice::starLook(game, item->levelID)));
        c.star->alpha = 1;
        // The star stands left of the name by half its width plus the gap, so the text must be set
        // before the width is read.
        c.star->x = game.screen.halfW - c.nameText->width() / 2 - starGapBeforeName;
    };
    // levelCompleted stays true through a won level's close; levelNotCompleted tells a first completion,
    // whose star waits for its pop, from a replay, whose star is there at once.
    bool closingWon = run.levelCompleted;
    bool firstCompletionClosing = closingWon && run.levelNotCompleted;
    bool replayClosing = closingWon && !run.levelNotCompleted;
    // Outside a won level's close only the centred character's own completion counts.
    if (playableCompleted(game, item) && !closingWon) return showStar();
    bool targetPlayable = target && !isPromotional(*target);
    if (item && firstCompletionClosing && targetPlayable && !playableCompleted(game, target)) {
        c.nameText->setText(" " + item->text);
        c.star->alpha = 0;
        return;
    }
    // In a replay's close the star also depends on the character the row is heading for; if that
    // one isn't completed, the star is hidden below.
    if (item && replayClosing && playableCompleted(game, target)) return showStar();
    c.star->alpha = 0;
}

void sayName(core::Game& game) {
    auto& c = game.menus.carousel;
    // The name waits for a later frame event and drops its own listener there, so it is spoken
    // once. A new centre before then replaces the handle, and the index is read only when the name
    // is spoken.
    c.itemCentered = game.rt.own(game.rt.addFrameListenerFor(c.menuGroup, [&game] {
        auto& carousel = game.menus.carousel;
        carousel.itemCentered.reset();
        if (const auto* item = carouselItemAt(game, carousel.centredIndex)) {
            level::playReservedChannel(game, item->sound, content::takeCharNameChannel(game.tunables));
        }
    }));
}

void newCentre(core::Game& game) {
    auto& c = game.menus.carousel;
    auto& run = game.levelRun;
    // Used without a null check: positionMenu calls this only with items in the row and after
    // clamping centredIndex.
    const auto* item = carouselItemAt(game, c.centredIndex);
    c.nameText->setText(item->text);
    c.levelTitleText->setText(item->text2);
    for (const auto& text : {c.nameText, c.levelTitleText}) {
        text->x = game.screen.halfW;
        text->alpha = 1;
    }
    restartSleepingAnimations(game, c.prevItemIndex);
    c.prevItemIndex = c.centredIndex;
    // Must be cleared here, or positionMenu would treat every frame as a new centre.
    run.fromMenu = false;
    // On the return from a level the first centring shows the name without speaking it; the flag
    // is used up by that.
    if (run.fromGame) {
        run.fromGame = false;
        return;
    }
    if (!c.menuUnload) sayName(game);
}

}  // namespace

void positionMenu(core::Game& game) {
    auto& c = game.menus.carousel;
    if (c.items.empty()) return;
    scroll(c);
    openAwakeEyes(game);
    int centred = nearestItem(c.menuGroup->x);
    c.centredIndex = centred;
    // Gets the unclamped index on purpose of its null check: with the row pulled past an end there
    // is no centred item, and the star is hidden.
    starAndName(game, centred);
    changeBackground(game);
    // From here on the index names a real item: in a row of 15, -1 becomes 0 and 15 becomes 14.
    c.centredIndex = std::clamp(centred, 0, static_cast<int>(c.items.size()) - 1);
    if (c.centredIndex != c.prevItemIndex || game.levelRun.fromMenu) newCentre(game);
    if (game.levelRun.startNextLevel) {
        // Cleared before the checks, so a request is used up by one frame even when the centred
        // character is asleep or promotional and nothing starts.
        game.levelRun.startNextLevel = false;
        const auto* item = carouselItemAt(game, c.centredIndex);
        if (item && !isPromotional(*item) && !isAsleep(game, *item)) startCentredLevel(game, LevelStart::automatic);
    }
}

}  // namespace menus
