/*
 * Assembles a figure from separate pictures in one group, raises it from below the screen and
 * keeps it moving until it is taken away. startCharAnim builds it and starts the rise, whose
 * completion calls initAnimation; from there a frame listener drives the body while timers that
 * rearm one another drive the blinks and head tilts. The handles live in game.presenter, and stop
 * releases them before a figure leaves or is replaced. The frame motion must wait for the rise to
 * end, since both set the group's y.
 */
#include "effects/presenter.h"

#include <cmath>

namespace effects {

namespace {

constexpr double belowScreenY = 725;
constexpr double riseMs = 400;
constexpr double leaveMs = 500;
// These two count frames, not milliseconds. At 60 frames a second the 50 frames between them last
// about 833 ms, enough for the 800 ms drop to finish before the arms are swapped.
constexpr double armDropFrame = 77;
constexpr double armSwapFrame = 127;
constexpr double armDropMs = 800;
constexpr double charFloatRange = 0.05;
constexpr double charRotationRange = 0.005;
constexpr double charRotationRate = 30;
constexpr double headTilt = 4;
constexpr double tiltMs = 3000;

constexpr double headX = -19, headWidth = 256;
constexpr double rightArmX = 38;
// The waving arm's ink at its farthest from the arm's centre while it turns from upright to dropped,
// measured on its picture: at about 50 degrees its hand passes this far out.
constexpr double rightArmSweep = 185;

// The offset keeps the canvas's bottom edge as the fixed point of the scaling. At scale 1 the
// result is fullSize; at 0.5 it lies halfway between fullSize and the bottom edge.
double animatedYPosition(const core::Presenter& p) {
    constexpr double fullSize = engine::canvasHeight / 2 - 235;
    return fullSize + (1 - p.group->yScale) * (engine::canvasHeight - fullSize);
}

engine::Ref<engine::Image> part(core::Game& game, const char* file, double w, double h, engine::Point at) {
    auto image = game.rt.newImage(*game.presenter.group, std::string("Images/UI/") + file, w, h);
    image->x = at.x;
    image->y = at.y;
    return image;
}

void build(core::Game& game, double x, double scale) {
    auto& p = game.presenter;
    p.group = game.rt.newGroup(game.rt.stage());
    // The legs are the anchor: the other parts are placed relative to them, and a negative dy lies
    // above their centre.
    const engine::Point legs{0, engine::canvasHeight * 1.37};
    auto at = [&](double dx, double dy) { return engine::Point{legs.x + dx, legs.y + dy}; };
    p.legs = part(game, "legs.png", 193, 309, legs);
    p.leftArm = part(game, "leftArm.png", 62, 176, at(-62, -160.5));
    p.rightArm1 = part(game, "rightArm.png", 237, 303, at(rightArmX, -230));
    // The lowered right arm is the left arm's picture mirrored by a negative xScale, hidden until
    // animateObject swaps it in.
    p.rightArm2 = part(game, "leftArm.png", 62, 176, at(58, -165.5));
    p.rightArm2->xScale = -1;
    p.rightArm2->isVisible = false;
    p.torso = part(game, "torso.png", 116, 137, at(-2, -183));
    engine::Point head = at(headX, -317);
    p.head = part(game, "head.png", headWidth, 268, head);
    p.eyelids = part(game, "eyelids.png", 157, 49, {head.x + 12, head.y});
    p.eyelids->isVisible = false;
    p.hat = part(game, "hat.png", 256, 268, head);
    for (auto* turned : {&p.head, &p.eyelids, &p.hat}) (*turned)->rotation = headTilt;
    // rightArm refers to whichever of the two arms is showing, so the motion code need not know
    // which one that is.
    p.rightArm = p.rightArm1;
    p.group->x = x;
    p.group->y = belowScreenY;
    // The scale has to be set before startCharAnim works out the rise's target, because
    // animatedYPosition reads it.
    p.group->xScale = p.group->yScale = scale;
    p.frame = 0;
}

void animateObject(core::Game& game) {
    auto& p = game.presenter;
    int f = ++p.frame;
    // Clearing waving in the same frame stops the sway below from adding to the rotation that the
    // tween now controls.
    if (f == armDropFrame && p.waving) {
        game.rt.tweenTo(p.rightArm, {.values = {.rotation = 89}, .time = armDropMs, .easing = engine::Easing::inExpo});
        p.waving = false;
    }
    // The comparison with rightArm1 lets the swap happen only while the raised arm is still the
    // current one.
    if (f == armSwapFrame && p.rightArm == p.rightArm1) {
        p.rightArm2->x = p.legs->x + 60;
        p.rightArm2->y = p.legs->y - p.rightArm2Y;
        p.rightArm2->isVisible = true;
        p.rightArm = p.rightArm2;
        p.rightArm1->isVisible = false;
    }
    // The height is computed afresh each frame, while the rotation and the breathing below add up
    // small steps. Those steps cancel over a full sine period: the group's rotation swings between
    // 0 and about 0.3 degrees, and the torso grows by about 0.027 and shrinks back.
    p.group->y = animatedYPosition(p) + charFloatRange * std::sin(f / 30.0);
    p.group->rotation += charRotationRange * std::sin(f / charRotationRate);
    double breath = std::sin(f / 45.0);
    p.torso->xScale += 0.0003 * breath;
    p.torso->yScale += 0.0003 * breath;
    for (auto* part : {&p.head, &p.hat, &p.eyelids}) {
        (*part)->xScale -= 0.0001 * breath;
        (*part)->yScale -= 0.0001 * breath;
    }
    p.leftArm->y -= 0.035 * breath;
    p.rightArm->y += 0.02 * breath;
    // The summed sine sways the arm through about 10 degrees from where it started.
    if (p.waving) p.rightArm->rotation += std::sin(f / 5.0);
}

void blink(core::Game& game);

// Opening and closing take turns, each arming the timer for the other: the eyes stay open for 1 to
// 10 seconds and shut for 140 to 240 ms.
void openEyes(core::Game& game) {
    auto& p = game.presenter;
    p.eyelids->isVisible = false;
    p.blinkTimer = game.rt.own(game.rt.afterFor(p.group, game.rt.random().range(1000, 10000), [&game] { blink(game); }));
}

void blink(core::Game& game) {
    auto& p = game.presenter;
    p.eyelids->isVisible = true;
    p.eyeTimer = game.rt.own(game.rt.afterFor(p.group, game.rt.random().range(140, 240), [&game] { openEyes(game); }));
}

void tiltHead(core::Game& game, double degrees) {
    auto& p = game.presenter;
    for (const auto& turned : {p.head, p.hat, p.eyelids}) {
        game.rt.tweenTo(turned, {.values = {.rotation = degrees}, .time = tiltMs, .easing = engine::Easing::inOutExpo});
    }
    // The tilt alternates between 2 and 7 degrees. The shortest wait, 5000 ms, is longer than the
    // 3000 ms turn, so one turn ends before the next begins.
    double next = degrees == 2 ? 7 : 2;
    p.tiltTimer = game.rt.own(game.rt.afterFor(p.group, game.rt.random().range(5000, 12000), [&game, next] { tiltHead(game, next); }));
}

void initAnimation(core::Game& game) {
    auto& p = game.presenter;
    p.rise.reset();
    p.animateObject = game.rt.own(game.rt.addFrameListenerFor(p.group, [&game] { animateObject(game); }));
    p.blinkTimer = game.rt.own(game.rt.afterFor(p.group, 2000, [&game] { blink(game); }));
    tiltHead(game, 2);
}

// Releasing the rise as well keeps its completion from starting the animation on a figure that is
// already leaving.
void stop(core::Game& game) {
    auto& p = game.presenter;
    for (auto* timer : {&p.blinkTimer, &p.eyeTimer, &p.tiltTimer}) timer->reset();
    p.rise.reset();
    p.animateObject.reset();
}

}  // namespace

// Gives -19 - 128 = -147 on the left and 38 + 185 = 223 on the right.
Reach figureReach() { return {headX - headWidth / 2, rightArmX + rightArmSweep}; }

void startCharAnim(core::Game& game, double x, double scale) {
    auto& p = game.presenter;
    if (p.group) {
        stop(game);
        p.group->removeSelf();
    }
    p.waving = true;
    // Equals the height above the legs at which build places the second arm, so the swap leaves it
    // at that height.
    p.rightArm2Y = 165.5;
    build(game, x, scale);
    p.rise = game.rt.own(game.rt.tweenTo(p.group, {.values = {.y = animatedYPosition(p)},
                                       .time = riseMs,
                                       .easing = engine::Easing::outExpo,
                                       .onComplete = [&game] { initAnimation(game); }}));
}

void removeCharAnim(core::Game& game, LeaveMode mode) {
    auto& p = game.presenter;
    if (!p.group) return;
    stop(game);
    // The completion holds its own reference, so it removes this figure even if a new one has
    // taken its place in game.presenter meanwhile.
    auto group = p.group;
    engine::TweenSpec leave{.time = leaveMs, .onComplete = [group] { group->removeSelf(); }};
    if (mode == LeaveMode::down) {
        leave.values.y = belowScreenY;
        leave.easing = engine::Easing::inExpo;
    } else {
        leave.values.alpha = 0;
        leave.easing = engine::Easing::outExpo;
    }
    game.rt.tweenTo(group, std::move(leave));
}

}  // namespace effects
