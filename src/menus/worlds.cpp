/*
 * Cross-fades the scenery when the carousel's target item belongs to another world, and animates
 * the sleeping characters at and beside the centre. The scenery follows itemIndex, while the
 * animations follow centredIndex. A restart stops what runs, then adds two frame listeners: one
 * starts the pulse tweens and leaves, the other moves the z's frame by frame. The carousel state
 * holds the listeners and tweens, and stopping resets them there.
 */
#include "menus/worlds.h"

#include <cmath>

#include "content/channels.h"
#include "menus/carousel.h"
#include "core/look.h"
#include "level/sound_player.h"

namespace menus {

namespace {

constexpr double crossFadeMs = 500;
constexpr double pulseMs = 1500;
constexpr double pulseScale = 0.95;
const engine::Color white{1, 1, 1};

enum class Side { left, centre, right };

// An empty reference is skipped, so callers need not check which pieces of scenery exist.
void fade(core::Game& game, const engine::Ref<engine::DisplayObject>& object, double alpha) {
    if (object) game.rt.tweenTo(object, {.values = {.alpha = alpha}, .time = crossFadeMs, .easing = engine::Easing::outExpo});
}

// Any name other than the second and third world's gets the first background.
engine::Ref<engine::DisplayObject> background(const core::Game& game, const std::string& world) {
    if (world == "World2") return game.layers.bgTwo;
    if (world == "World3") return game.layers.bgThree;
    return game.layers.bg;
}

// Needed only on the way into or out of the third world, since the first two share the same grey.
void recolour(core::Game& game, bool thirdWorld) {
    engine::Color text = thirdWorld ? white : core::textGrey;
    for (const auto& line : {game.texts.questionText, game.texts.questionTextTwo}) {
        if (line) line->tint = text;
    }
    if (game.layers.backButton) game.layers.backButton->tint = text;
    // The carousel's names stay readable on the night sky.
    auto& c = game.menus.carousel;
    for (const auto& line : {c.nameText, c.levelTitleText}) {
        if (line) line->tint = text;
    }
    for (auto& item : game.menus.carousel.items) {
        if (isPromotional(item)) continue;
        for (const auto& z : item.z) z->tint = text;
    }
    auto& gate = game.menus.holdGate;
    if (gate.unlockMessage) gate.unlockMessage->tint = text;
    // The bar takes the opposite colour to the message.
    if (gate.unlockBar) gate.unlockBar->tint = thirdWorld ? core::textGrey : white;
}

// Null outside the list, so callers can ask for the neighbours of the first and last items. The
// pointer leads into the list itself and must not be kept across a change of it.
core::CarouselItem* at(core::Game& game, int index) {
    auto& items = game.menus.carousel.items;
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(index)];
}

// The next character during a first completion's sequence, still dressed as a sleeper on the right.
bool afterLevelNext(const core::Game& game, const core::CarouselItem& item) {
    const auto& run = game.levelRun;
    return run.endOfGame && run.nextCharLocked && !isPromotional(item) && item.levelID == run.level + 1 &&
           !game.progress.levels[item.levelID].completed;
}

// The side matters only for the next character after a first completion, who counts as a sleeper
// on the right and nowhere else.
bool animated(const core::Game& game, const core::CarouselItem& item, Side side) {
    return isAsleep(game, item) || (side == Side::right && afterLevelNext(game, item));
}

// Each tween starts the opposite one in the same slot when it completes, so the pulse goes on
// until the slot is reset; shrinking and growing back take 3 seconds together. The slot is
// captured by reference and must outlive the tween, so pass a member of the carousel state, never
// a local.
void pulse(core::Game& game, engine::OwnedTween& slot, engine::Ref<engine::Group> group, bool snores,
           bool shrinking) {
    double target = shrinking ? pulseScale : 1;
    slot = game.rt.own(game.rt.tweenTo(group, {.values = {.xScale = target, .yScale = target}, .time = pulseMs,
                                   .easing = engine::Easing::outExpo, .onComplete = [&game, &slot, group, snores, shrinking] {
                                       // The two snores alternate: the second sounds when the
                                       // shrinking ends, the first when the character is back at
                                       // full size.
                                       if (snores) {
                                           auto& c = game.menus.carousel;
                                           if (shrinking) level::playReservedChannel(game, c.snoreTwo, content::channel::secondSnore);
                                           else level::playReservedChannel(game, c.snoreOne, content::channel::instruction);
                                       }
                                       pulse(game, slot, group, snores, !shrinking);
                                   }}));
}

void startPulses(core::Game& game) {
    auto& c = game.menus.carousel;
    // The listener leaves on its first run. The pulses renew themselves, and staying would start
    // them again on every frame.
    c.sleepingCharAnim.reset();
    int centre = c.centredIndex;
    if (auto* left = at(game, centre - 1); left && animated(game, *left, Side::left)) {
        pulse(game, c.char1Transition, left->group, false, true);
    }
    // Only the middle character snores. The first snore is played here because the tween plays its
    // own only on completing.
    if (auto* middle = at(game, centre); middle && animated(game, *middle, Side::centre)) {
        level::playReservedChannel(game, c.snoreOne, content::channel::instruction);
        pulse(game, c.char2Transition, middle->group, true, true);
    }
    if (auto* right = at(game, centre + 1); right && animated(game, *right, Side::right)) {
        pulse(game, c.char3Transition, right->group, false, true);
    }
}

// A rising "z" that reaches the sun is gone behind it: the sun stays a clear face in the sky.
bool onTheSun(const core::Game& game, const engine::DisplayObject& z) {
    engine::Bounds letter = z.contentBounds();
    for (const auto& face : {game.sky.sun, game.sky.sunTwo}) {
        if (!face || !face->isShownOnScreen()) continue;
        engine::Bounds sun = face->contentBounds();
        // The boxes must truly overlap: a letter ending at x 40 beside a sun beginning at 40 stays
        // visible.
        if (letter.xMin < sun.xMax && sun.xMin < letter.xMax && letter.yMin < sun.yMax && sun.yMin < letter.yMax) return true;
    }
    return false;
}

// Moves by frames, not by elapsed time. The middle z sways against the other two, and with frame /
// 30 as the angle it reaches its full sway near frame 47 and completes a cycle in about 188.
void riseZ(core::Game& game, core::CarouselItem& item) {
    const auto& t = game.tunables;
    for (std::size_t k = 0; k < 3; ++k) {
        auto& z = *item.z[k];
        double sway = k == 1 ? -1 : 1;
        int frame = ++item.zFrame[k];
        z.x = item.zInitX[k] + sway * t.floatRangeZ * std::sin(frame / 30.0);
        // The fade stops before alpha would fall below zero: with a step of 0.1, a z at 0.05 stays
        // at 0.05.
        if (z.alpha - t.alphaAmount >= 0) z.alpha -= t.alphaAmount;
        z.xScale += t.scalingAmount;
        z.yScale += t.scalingAmount;
        z.y -= t.floatSpeed;
        // Up is towards smaller y. A z past the float height starts again from the bottom, unless
        // endZZZ is set, when it goes on rising. Its frame count is kept, so the sway does not
        // jump.
        if (z.y < item.zInitY - t.floatHeight && !game.levelRun.endZZZ) {
            z.y = item.zInitY;
            z.alpha = 1;
            z.xScale = z.yScale = t.initScale;
        }
        // Tested last, on the position after the move and any restart. The fade never raises
        // alpha, so a z hidden here stays hidden until it starts again from the bottom.
        if (onTheSun(game, z)) z.alpha = 0;
    }
}

void zAnim(core::Game& game) {
    int centre = game.menus.carousel.centredIndex;
    // The centre is read on each frame, so the z's follow a new centre even without a restart.
    for (auto [offset, side] : {std::pair{-1, Side::left}, std::pair{0, Side::centre}, std::pair{1, Side::right}}) {
        if (auto* item = at(game, centre + offset); item && animated(game, *item, side)) riseZ(game, *item);
    }
}

}  // namespace

engine::Color worldTextColour(const core::Game& game) {
    return game.menus.carousel.currentWorld == "World3" ? white : core::textGrey;
}

void changeBackground(core::Game& game) {
    auto& c = game.menus.carousel;
    const auto* target = at(game, c.itemIndex);
    // With the world unchanged nothing is done, so moving among items of one world starts no
    // fades.
    if (!target || target->world == c.currentWorld) return;
    const std::string from = c.currentWorld;
    const std::string& to = target->world;
    fade(game, background(game, from), 0);
    fade(game, background(game, to), 1);
    auto& sky = game.sky;
    // Each pair of fades runs only when its world is one end of the switch. From the second world
    // to the third, the first sun returns here and the clouds, bird and text change below; from
    // the first to the third, the suns are left alone.
    if (to == "World2" || from == "World2") {
        bool second = to == "World2";
        fade(game, sky.sun, second ? 0 : 1);
        fade(game, sky.sunTwo, second ? 1 : 0);
    }
    if (to == "World3" || from == "World3") {
        bool third = to == "World3";
        fade(game, game.layers.cloudGroup, third ? 0 : 1);
        fade(game, game.layers.cloudGroupTwo, third ? 1 : 0);
        fade(game, sky.bird, third ? 0 : 1);
        fade(game, sky.ufo, third ? 1 : 0);
        recolour(game, third);
    }
    // Set last: until here worldTextColour still answers for the old world, so recolour is told
    // the new one by its argument.
    c.currentWorld = to;
}

// Leaves each group at whatever size its pulse had reached; restartSleepingAnimations puts the
// sizes right.
void stopSleepingAnimations(core::Game& game) {
    auto& c = game.menus.carousel;
    for (auto* listener : {&c.sleepingCharAnim, &c.zAnim}) listener->reset();
    for (auto* pulse : {&c.char1Transition, &c.char2Transition, &c.char3Transition}) pulse->reset();
}

void restartSleepingAnimations(core::Game& game, int previousCentre) {
    auto& c = game.menus.carousel;
    stopSleepingAnimations(game);
    // Must follow the stop, or a running pulse could overwrite the full size set here.
    for (int index = previousCentre - 1; index <= previousCentre + 1; ++index) {
        if (auto* item = at(game, index)) item->group->xScale = item->group->yScale = 1;
    }
    // The pulses start on the frame after the handler joins, which then leaves.
    c.sleepingCharAnim = game.rt.own(game.rt.addFrameListenerFor(c.menuGroup, [&game] { startPulses(game); }));
    c.zAnim = game.rt.own(game.rt.addFrameListenerFor(c.menuGroup, [&game] { zAnim(game); }));
}

}  // namespace menus
