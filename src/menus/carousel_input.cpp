/*
 * Turns touches and game keys on the carousel into one stream of press, move and release events,
 * and acts on them. A press on a promotional item starts a timed hold, a move records the drag,
 * and a release ends the hold and then either treats the gesture as a tap or snaps to the nearest
 * item. Both listeners feed touchedMenu, and the move hands the drag distance to the release
 * through carousel.dragOffset.
 */
#include <cmath>

#include "content/channels.h"
#include "core/save_data.h"
#include "input/game_keys.h"
#include "level/sound_player.h"
#include "menus/carousel.h"
#include "menus/hold_gate.h"
#include "menus/store_links.h"
#include "menus/worlds.h"

namespace menus {

namespace {

constexpr double bandHalfHeight = 100;
constexpr double zoneWidth = 90;
constexpr double holdBreakDrag = 50;
constexpr double tapDrag = 10;

// A press, a drag or a release, from a touch or a key.
struct CarouselEvent {
    enum class Stage { press, move, release } stage;
    std::optional<engine::TouchEvent> touch;
    std::string keyName;  // empty for touches
};

// Gives null when centredIndex is outside the items, as with an empty carousel, so callers test
// the result first.
core::CarouselItem* centredItem(core::Game& game) {
    auto& c = game.menus.carousel;
    if (c.centredIndex < 0 || c.centredIndex >= static_cast<int>(c.items.size())) return nullptr;
    return &c.items[static_cast<std::size_t>(c.centredIndex)];
}

void press(core::Game& game) {
    auto* centred = centredItem(game);
    if (!centred || !isPromotional(*centred)) return;
    // The flag is set before startHold because the timer's callback runs the action only while it
    // is still true. The old fade is cancelled so that it does not work against the new prompt.
    game.screenState.hold = true;
    cancelPromptFade(game);
    startHold(game, [&game] { openPromotedApp(game); }, centred->item.get());
}

void wake(core::Game& game, core::CarouselItem& item) {
    restartSleepingAnimations(game, game.menus.carousel.prevItemIndex);
    game.levelRun.charWakeUp = true;
    game.progress.levels[item.levelID].awake = true;
    core::saveLevelData(game);
    level::playReservedChannel(game, game.sounds.completedSound, content::channel::hop);
    auto character = item.group;
    auto eyelids = item.eyelids;
    // The group and the eyelids are captured by value, so the callback does not depend on the item
    // reference, which could go stale if the items change during the 100 ms swell.
    game.rt.tweenTo(character, {.values = {.xScale = 1.3, .yScale = 1.3}, .time = 100, .easing = engine::Easing::outExpo,
                                .onComplete = [&game, character, eyelids] {
                                    game.rt.tweenTo(eyelids, {.values = {.alpha = 0}, .time = 250, .easing = engine::Easing::outExpo});
                                    game.rt.tweenTo(character, {.values = {.xScale = 1, .yScale = 1}, .time = 100,
                                                                .easing = engine::Easing::inExpo});
                                }});
}

bool inBand(const core::Game& game, double y) {
    // With halfH at 160 the band runs from y 60 to y 260, both ends excluded.
    return y > game.screen.halfH - bandHalfHeight && y < game.screen.halfH + bandHalfHeight;
}

void tap(core::Game& game, const CarouselEvent& event) {
    auto& c = game.menus.carousel;
    const auto& s = game.screen;
    const auto& key = event.keyName;
    bool band = event.touch && inBand(game, event.touch->y);
    bool rightZone = band && event.touch->x > s.screenEdgeX - zoneWidth;
    bool leftZone = band && event.touch->x < s.screenOriginX + zoneWidth;
    if (key == "right" || rightZone) {
        c.itemIndex += 1;
        return;
    }
    if (key == "left" || leftZone) {
        c.itemIndex -= 1;
        return;
    }
    // Left and right were dealt with above, so any other key that gets here picks, except back,
    // down and up, while a touch must lie in the band.
    bool picks = event.touch ? band : (key != "back" && key != "down" && key != "up");
    auto* centred = centredItem(game);
    if (!picks || !centred || isPromotional(*centred)) return;
    // The tap that wakes a character does not start its level; that takes another tap.
    if (isAsleep(game, *centred)) return wake(game, *centred);
    startCentredLevel(game, LevelStart::tap);
}

void release(core::Game& game, const CarouselEvent& event) {
    auto& c = game.menus.carousel;
    breakHold(game);
    if (std::abs(c.dragOffset) < tapDrag) {
        tap(game, event);
    } else {
        // Adding 0.5 before floor rounds to the nearest item: a group 1.6 spacings to the left
        // gives floor(2.1) = 2. Dragged 0.7 spacings past the first item it gives -1, which the
        // clamp below turns into 0.
        c.itemIndex = static_cast<int>(std::floor(-c.menuGroup->x / core::Carousel::itemSpacing + 0.5));
        c.star->alpha = 0;
    }
    c.dragOffset = 0;
    c.itemIndex = std::clamp(c.itemIndex, 0, static_cast<int>(c.items.size()) - 1);
}

void touchedMenu(core::Game& game, const CarouselEvent& event) {
    if (!game.screenState.buttonsActive) return;
    auto& c = game.menus.carousel;
    switch (event.stage) {
        case CarouselEvent::Stage::press: return press(game);
        case CarouselEvent::Stage::move:
            c.dragOffset = event.touch->x - event.touch->xStart;
            // A drag of 30 keeps the hold running, yet on release it is past tapDrag and counts as
            // a scroll.
            if (std::abs(c.dragOffset) > holdBreakDrag) breakHold(game);
            c.star->alpha = 0;
            return;
        case CarouselEvent::Stage::release: return release(game, event);
    }
}

CarouselEvent::Stage stageOf(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::began: return CarouselEvent::Stage::press;
        case engine::TouchPhase::moved: return CarouselEvent::Stage::move;
        default: return CarouselEvent::Stage::release;
    }
}

}  // namespace

void listenToCarousel(core::Game& game) {
    auto& c = game.menus.carousel;
    auto& events = game.rt.events();
    c.touchListener = game.rt.own(events.addScreenTouchListener([&game](const engine::TouchEvent& touch) {
        touchedMenu(game, {stageOf(touch.phase), touch, {}});
        return touch.phase != engine::TouchPhase::began;
    }));
    stopCarouselKeys(game);
    c.keyListener = game.rt.own(input::listenForGameKeys(game, [&game](const input::GameKey& key) {
        // The controller's menu key is not a pick; the relay's is.
        if (!key.relayed && key.keyName == "menu") return;
        auto stage = key.pressed ? CarouselEvent::Stage::press : CarouselEvent::Stage::release;
        touchedMenu(game, {stage, std::nullopt, key.keyName});
    }));
}

}  // namespace menus
