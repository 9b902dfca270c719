/*
 * Fills the sky with balloons for a celebration, floats them upwards frame by frame and pops them
 * on touch. makeBalloons builds the list in game.celebration, balloonStart then registers the
 * frame handler, and floatBalloons moves the list until it calls emptySky. The touch handler and
 * the frame handler meet in two places: the popped flag of a balloon and totalBalloons, which
 * counts those not yet popped. Popped balloons stay in the list until the whole sky is emptied,
 * because touch listeners find their balloon by its position there.
 */
#include "level/balloons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/channels.h"
#include "level/shuffle.h"
#include "effects/particles.h"
#include "level/sound_player.h"

namespace level {

namespace {

// Full picture sizes, divided by a size class's divisor: divisor 2 gives a balloon of 60.5 by 86.
constexpr double balloonImageWidth = 121, balloonImageHeight = 172;
constexpr double reflectionImageWidth = 62, reflectionImageHeight = 204;
constexpr double reflectionOffsetX = 21, reflectionOffsetY = 27;
constexpr double firstRowTop = 430;
constexpr double rowDepth = 100;
constexpr int balloonsPerRow = 3;
constexpr double sideMargin = 100;
// Only inside this band of heights, and within turnMargin of a side, is a balloon turned back
// towards the middle.
constexpr double turnBandTop = 650, turnBandBottom = 700, turnMargin = 140;
constexpr double goneAbove = -50;
constexpr double poppedSize = 140;
constexpr double popMs = 100;

// All three values divide, so larger numbers mean a smaller and slower balloon: the first class is
// the smallest and slowest, the last the largest and fastest.
struct SizeClass {
    double divisor, floatSpeedY, floatSpeedX;
};
constexpr SizeClass sizeClasses[] = {{2, 1.8, 1.6}, {1.8, 1.5, 1.3}, {1.7, 1.3, 1.1}};

// The seed is cut to whole seconds, so two calls within the same second start the same sequence of
// draws.
void reseedFromClock(engine::Runtime& rt) { rt.random().seed(static_cast<std::uint32_t>(rt.wallClockSeconds())); }

// A whole number drawn between two canvas positions, the positions cut to whole units.
int drawBetween(engine::Random& random, double low, double high) {
    return random.range(static_cast<int>(low), static_cast<int>(high));
}

// The tint takes channels from 0 to 1 but the star burst takes 0 to 255: 0.5 becomes 127.5 and
// rounds to 128.
int to255(double channel) { return static_cast<int>(std::lround(channel * 255)); }

// The offset shrinks with the balloon, 10.5 across and 13.5 down for divisor 2. Call this after
// every move of the balloon, since the reflection does not follow by itself.
void placeReflection(core::Balloon& balloon) {
    balloon.reflection->x = balloon.object->x + reflectionOffsetX / balloon.divisor;
    balloon.reflection->y = balloon.object->y + reflectionOffsetY / balloon.divisor;
}

core::Balloon makeBalloon(core::Game& game, int id, double x, double y, const SizeClass& size, const engine::Color& colour) {
    auto& rt = game.rt;
    engine::Group& group = *game.layers.balloonGroup;
    core::Balloon balloon;
    balloon.id = id;
    balloon.divisor = size.divisor;
    balloon.floatSpeedX = size.floatSpeedX;
    balloon.floatSpeedY = size.floatSpeedY;
    balloon.origWidth = balloonImageWidth / size.divisor;
    balloon.origHeight = balloonImageHeight / size.divisor;
    balloon.reflectionWidth = reflectionImageWidth / size.divisor;
    balloon.reflectionHeight = reflectionImageHeight / size.divisor;
    balloon.red = to255(colour.r);
    balloon.green = to255(colour.g);
    balloon.blue = to255(colour.b);
    balloon.object = rt.newImage(group, "Images/balloon.png", balloon.origWidth, balloon.origHeight);
    balloon.object->x = x;
    balloon.object->y = y;
    balloon.object->tint = colour;
    balloon.object->name = "balloon";
    // Ids start at 1 and list positions at 0. The listener keeps the position, so balloons must be
    // appended in id order and none removed singly.
    auto index = static_cast<std::size_t>(id - 1);
    balloon.object->setTouchListener([&game, index](const engine::TouchEvent& event) { return pop(game, index, event); });
    balloon.reflection = rt.newImage(group, "Images/reflection.png", balloon.reflectionWidth, balloon.reflectionHeight);
    placeReflection(balloon);
    return balloon;
}

// The first balloon's side is free; every later one takes the other side from the one before.
int drawSide(engine::Random& random, int previous) {
    // The first call passes 0, which neither side equals, so its draw stands; from then on the
    // sides strictly alternate.
    int side = random.range(1, 2);
    while (side == previous) side = random.range(1, 2);
    return side;
}

// Takes the pictures off the screen before dropping the records that refer to them, then restores
// the starting speeds, so the next flight does not begin at the pace this one reached.
void emptySky(core::Game& game) {
    auto& state = game.celebration;
    for (auto& balloon : state.balloons) {
        balloon.object->removeSelf();
        balloon.reflection->removeSelf();
    }
    state.balloons.clear();
    game.layers.balloonGroup->removeAll();
    state.balloonSpeedY = 0.3;
    state.balloonSpeedX = 0;
    state.totalBalloons = 10;
    // balloonStart registers a handler only when this is empty, so it must be cleared for a later
    // celebration to float.
    state.floatHandler.reset();
}

// Stretches the picture to a 140 by 140 square while it fades out. The end of the tween restores
// sizes but not alpha, so a popped balloon stays invisible.
void burstOut(core::Game& game, const engine::Ref<engine::Image>& image) {
    game.rt.tweenTo(image, {.values = {.alpha = 0, .width = poppedSize, .height = poppedSize},
                            .time = popMs,
                            .easing = engine::Easing::inExpo,
                            .onComplete = [&game] { resetBalloonScale(game); }});
}

// The count moves on even when there is no recording for the number, so later pops still get their
// right number.
void sayCount(core::Game& game) {
    auto& state = game.celebration;
    const auto& numbers = game.sounds.gameNumSounds;
    engine::SoundRef word = numbers.contains(state.popBalloonCount) ? numbers[state.popBalloonCount] : nullptr;
    level::playReservedChannel(game, word, content::takeCountChannel(game.tunables));
    state.popBalloonCount += 1;
}

void playPop(core::Game& game) {
    const auto& pops = game.sounds.popSounds;
    // The sound list counts from 1, hence a draw from 1 to its size; an empty list must be caught
    // first, as it leaves no valid range.
    engine::SoundRef sound = pops.empty() ? nullptr : pops[game.rt.random().range(1, pops.size())];
    level::playReservedChannel(game, sound, content::takePopChannel(game.tunables));
}

}  // namespace

void makeBalloons(core::Game& game) {
    if (game.screenState.currentState != core::Screen::game) return;
    auto& rt = game.rt;
    auto& random = rt.random();
    auto& state = game.celebration;
    const auto& screen = game.screen;
    // Balloons of an earlier celebration still in the sky give way to the new ones.
    emptySky(game);
    reseedFromClock(rt);
    state.totalBalloons = random.range(10, 20);
    double base = firstRowTop;
    int row = 0;
    int side = 0;
    level::randomizeTable(rt, game.tunables.colorsTable);
    const auto& colours = game.tunables.colorsTable;
    for (int i = 1; i <= state.totalBalloons; ++i) {
        const SizeClass& size = sizeClasses[random.range(1, 3) - 1];
        // The row moves down before its third balloon is placed, so the first row holds two and
        // later ones three: balloons 1 and 2 start between 430 and 530, 3 to 5 between 530 and
        // 630.
        if (++row == balloonsPerRow) {
            row = 0;
            base += rowDepth;
        }
        side = drawSide(random, side);
        double x = side == 1 ? drawBetween(random, screen.screenOriginX + sideMargin, screen.halfW)
                             : drawBetween(random, screen.halfW, screen.screenEdgeX - sideMargin);
        // Direction 1 drifts left and 2 drifts right, as floatBalloons reads it.
        int direction = random.range(1, 2);
        double y = drawBetween(random, base, base + rowDepth);
        // Colours are dealt in shuffled order and start over when they run out; the table must
        // hold at least one.
        const engine::Color& colour = colours[static_cast<std::size_t>(i - 1) % colours.size()];
        state.balloons.push_back(makeBalloon(game, i, x, y, size, colour));
        state.balloons.back().direction = direction;
    }
    game.layers.balloonGroup->toFront();
    level::playReservedChannel(game, game.sounds.victoryMusicSound, content::channel::victoryMusic);
}

void balloonStart(core::Game& game) {
    auto& state = game.celebration;
    reseedFromClock(game.rt);
    int first = game.rt.random().range(1, 9);
    // A full sky has at least ten balloons, so the draw always finds one; the test matters when
    // makeBalloons made none.
    if (first <= static_cast<int>(state.balloons.size())) {
        auto& balloon = state.balloons[static_cast<std::size_t>(first - 1)];
        balloon.object->y = 410;
        placeReflection(balloon);
    }
    // A second call keeps the running handler, otherwise the balloons would move twice per frame.
    if (!state.floatHandler) state.floatHandler = game.rt.own(game.rt.addFrameListener([&game] { floatBalloons(game); }));
}

void floatBalloons(core::Game& game) {
    auto& state = game.celebration;
    const auto& screen = game.screen;
    // The shared speed grows each frame and each balloon divides it: after 100 frames it is 3.3,
    // which lifts a small balloon by 1.83 and a large one by 2.54.
    state.balloonSpeedY += 0.03;
    state.balloonSpeedX += 0.0005;
    // Popped balloons count here too, as they go on rising unseen. An empty list leaves this true,
    // so the handler ends itself on its first frame.
    bool allGone = true;
    for (auto& balloon : state.balloons) {
        auto& image = *balloon.object;
        bool turning = image.y > turnBandTop && image.y < turnBandBottom;
        if (turning && image.x < screen.screenOriginX + turnMargin) {
            balloon.direction = 2;
        } else if (turning && image.x > screen.screenEdgeX - turnMargin) {
            balloon.direction = 1;
        }
        double drift = state.balloonSpeedX / balloon.floatSpeedX;
        image.x += balloon.direction == 1 ? -drift : drift;
        image.y -= state.balloonSpeedY / balloon.floatSpeedY;
        placeReflection(balloon);
        allGone = allGone && image.y < goneAbove;
    }
    if (allGone || state.totalBalloons < 1) emptySky(game);
}

bool pop(core::Game& game, std::size_t index, const engine::TouchEvent& event) {
    auto& state = game.celebration;
    if (event.phase != engine::TouchPhase::began || index >= state.balloons.size()) return true;
    auto& balloon = state.balloons[index];
    // A balloon still fading from its pop is gone already: it neither counts nor bursts again.
    if (balloon.popped) return true;
    balloon.popped = true;
    game.rt.events().setFocus(event.id, balloon.object);
    burstOut(game, balloon.object);
    burstOut(game, balloon.reflection);
    sayCount(game);
    // At 0 the next frame of floatBalloons empties the sky, without waiting for the balloons to
    // leave the top.
    state.totalBalloons -= 1;
    playPop(game);
    effects::newEmitter(game, {.image = "Images/starParticle.png", .width = 32, .height = 32, .count = 10,
                               .x = balloon.object->x, .y = balloon.object->y,
                               .red = balloon.red, .green = balloon.green, .blue = balloon.blue});
    game.rt.events().setFocus(event.id, {});
    return true;
}

// Goes over the whole list because the tween's end does not say which balloon burst; after
// emptySky there is simply nothing to resize.
void resetBalloonScale(core::Game& game) {
    for (auto& balloon : game.celebration.balloons) {
        balloon.object->setSize(balloon.origWidth, balloon.origHeight);
        balloon.reflection->setSize(balloon.reflectionWidth, balloon.reflectionHeight);
    }
}

}  // namespace level
