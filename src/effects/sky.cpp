/*
 * Builds the background sky and keeps it in motion. bgAnimationStart creates the layers at zero
 * alpha, starts the sun's bob, the clouds and the bird's timer, then puts the layers in order and
 * fades them in. Each cloud sustains itself: crossing sends it over the screen, and its arrival
 * calls repeatBgAnimation, which starts another crossing. The handles and frame counters are kept
 * in game.sky, and the groups in game.layers.
 */
#include "effects/sky.h"

#include <cmath>

namespace effects {

namespace {

constexpr double sunY = 100;
constexpr double sunDropBelowInstructions = 50;
constexpr double sunMoveMs = 700;
constexpr double fadeInDelayMs = 900;
constexpr double fadeInMs = 700;
constexpr int cloudsAtOnce = 2;
constexpr int cloudsLater = 3;

struct Edges {
    double left, right, top, bottom;
};

Edges edges(const core::Game& game) {
    const auto& s = game.screen;
    return {s.screenOriginX, s.screenEdgeX, s.screenOriginY, s.screenEdgeY};
}

// Both bounds are rounded to whole numbers first, so the result is whole too. Cloud scales
// therefore draw from 7 to 10 and divide by 10, which gives steps of 0.1.
int draw(core::Game& game, double low, double high) {
    return game.rt.random().range(static_cast<int>(std::lround(low)), static_cast<int>(std::lround(high)));
}

// Seeds the game's shared generator, so the draws of other code that uses it are affected as well.
// The cast drops fractions of a second.
void reseed(core::Game& game) { game.rt.random().seed(static_cast<std::uint32_t>(game.rt.wallClockSeconds())); }

engine::Ref<engine::Image> image(core::Game& game, engine::Group& layer, const char* file, double w, double h) {
    return game.rt.newImage(layer, std::string("Images/UI/") + file, w, h);
}

void sunFloat(core::Game& game) {
    auto& sky = game.sky;
    ++sky.sunFrame;
    game.layers.sunGroup->y = sunY + game.tunables.floatRangeSun * std::sin(sky.sunFrame / 30.0);
}

void repeatBgAnimation(core::Game& game, std::size_t cloud);

// Sends both images of a cloud across to x = targetX with a new height near y; the second image's arrival
// starts the next crossing.
void crossing(core::Game& game, std::size_t cloud, double scale, double x, double y, double targetX) {
    auto& sky = game.sky;
    // End height and duration are drawn once for both images, so the two styles of a cloud travel
    // in step and either can be shown in the same place.
    double endY = draw(game, y - 20, y + 20);
    double ms = draw(game, 200000, 300000);
    for (std::size_t k = 0; k < 2; ++k) {
        // Cloud n owns entries 2n and 2n + 1, the first style and then the second; cloud 1, for
        // example, has images 2 and 3.
        auto& picture = sky.cir1[2 * cloud + k];
        picture->xScale = picture->yScale = scale;
        picture->x = x;
        picture->y = y;
        engine::TweenSpec motion{.values = {.x = targetX, .y = endY}, .time = ms};
        // Only one of the pair reports its arrival; if both did, each crossing would start two
        // more.
        if (k == 1) motion.onComplete = [&game, cloud] { repeatBgAnimation(game, cloud); };
        // Grows the handle list to match the images before it is indexed; the handles of the other
        // clouds stay as they are.
        sky.cloudMotions.resize(sky.cir1.size());
        sky.cloudMotions[2 * cloud + k] = game.rt.own(game.rt.tweenTo(picture, std::move(motion)));
    }
}

void repeatBgAnimation(core::Game& game, std::size_t cloud) {
    reseed(game);
    Edges e = edges(game);
    double scale = draw(game, 7, 10) / 10.0;
    double x = e.right + draw(game, 80, 180);
    double y = draw(game, e.top + 30, e.bottom - 130);
    // The target lies well past the left edge, so the cloud spends the last part of its crossing
    // out of sight before it starts again on the right.
    crossing(game, cloud, scale, x, y, e.left - 1000);
}

void makeCloud(core::Game& game) {
    auto& sky = game.sky;
    auto& layers = game.layers;
    // Taken before the two images are added, so it is the new cloud's index: 4 images present make
    // it cloud 2.
    std::size_t cloud = sky.cir1.size() / 2;
    Edges e = edges(game);
    const auto& names = game.tunables.bgImages;
    sky.cir1.push_back(image(game, *layers.cloudGroup, names[0].c_str(), 108, 56));
    sky.cir1.push_back(image(game, *layers.cloudGroupTwo, names[1].c_str(), 109, 57));
    double scale = draw(game, 7, 10) / 10.0;
    // The first cloud starts in the left half and the second in the right half, so the sky is not
    // empty at the start; later ones enter from beyond the right edge.
    double x = cloud == 0   ? draw(game, e.left + 70, game.screen.halfW)
               : cloud == 1 ? draw(game, game.screen.halfW + 40, e.right - 60)
                            : e.right + 80;
    double y = draw(game, e.top + 50, e.bottom - 170);
    crossing(game, cloud, scale, x, y, e.left - 500);
}

void birdFloat(core::Game& game) {
    auto& sky = game.sky;
    ++sky.birdFrame;
    game.layers.birdGroup->y = sky.birdBaseY + game.tunables.floatRangeBird * std::sin(sky.birdFrame / 30.0);
}

void stopBirdFloat(core::Game& game) {
    auto& sky = game.sky;
    sky.birdFloat.reset();
}

void flyBird(core::Game& game) {
    auto& sky = game.sky;
    auto& bird = game.layers.birdGroup;
    Edges e = edges(game);
    stopBirdFloat(game);
    // The bird bobs only during a flight; the completion below stops the listener again.
    sky.birdFloat = game.rt.own(game.rt.addFrameListenerFor(bird, [&game] { birdFloat(game); }));
    sky.birdFlight = game.rt.own(game.rt.tweenTo(bird, {.values = {.x = e.left - 30}, .time = static_cast<double>(draw(game, 2500, 3000)), .onComplete = [&game] {
        Edges back = edges(game);
        // Puts the bird back beyond the right edge at a new height, ready for the next flight. The
        // zeroed frame count makes its bob start from that height.
        game.layers.birdGroup->x = back.right + 30;
        game.sky.birdBaseY = draw(game, back.top + 70, back.bottom - 150);
        game.layers.birdGroup->y = game.sky.birdBaseY;
        game.sky.birdFrame = 0;
        stopBirdFloat(game);
    }}));
}

void buildLayers(core::Game& game) {
    auto& layers = game.layers;
    auto& sky = game.sky;
    auto& stage = game.rt.stage();
    layers.sunGroup = game.rt.newGroup(stage);
    layers.cloudGroupTwo = game.rt.newGroup(stage);
    layers.cloudGroup = game.rt.newGroup(stage);
    layers.birdGroup = game.rt.newGroup(stage);
    // The layers start invisible so that bgAnimationStart can fade them in.
    for (const auto& layer : {layers.sunGroup, layers.cloudGroupTwo, layers.cloudGroup, layers.birdGroup}) layer->alpha = 0;
    sky.sun = image(game, *layers.sunGroup, "bgSun.png", 115, 115);
    sky.sunTwo = image(game, *layers.sunGroup, "bgSun2.png", 116, 116);
    // The second sun face and the UFO share a group with the sun and the bird, so they follow the
    // same motion while hidden.
    sky.sunTwo->alpha = 0;
    sky.bird = image(game, *layers.birdGroup, "bgBird.png", 40, 25);
    sky.ufo = image(game, *layers.birdGroup, "bgUfo.png", 61, 48);
    sky.ufo->alpha = 0;
}

// Back to front: the world backgrounds, the sun, the second cloud layer, the first, the bird, the rest.
void orderBehindEverything(core::Game& game) {
    auto& layers = game.layers;
    // Each layer is sent behind those handled before it, so the list runs from front to back and
    // its last entry ends up rearmost.
    for (const auto& layer : {engine::Ref<engine::DisplayObject>(layers.birdGroup), engine::Ref<engine::DisplayObject>(layers.cloudGroup),
                              engine::Ref<engine::DisplayObject>(layers.cloudGroupTwo), engine::Ref<engine::DisplayObject>(layers.sunGroup),
                              engine::Ref<engine::DisplayObject>(layers.bg), engine::Ref<engine::DisplayObject>(layers.bgTwo),
                              engine::Ref<engine::DisplayObject>(layers.bgThree)}) {
        if (layer) layer->toBack();
    }
}

}  // namespace

void moveSun(core::Game& game, SunPlace place) {
    double drop = place == SunPlace::belowInstructions ? sunDropBelowInstructions : 0;
    // The faces move inside the bobbing group, so the bob goes on undisturbed.
    for (const auto& face : {game.sky.sun, game.sky.sunTwo}) {
        // A face's y is relative to its group: a drop of 50 puts the sun at about 150 on the
        // screen, and 0 brings it back to 100.
        if (face) game.rt.tweenTo(face, {.values = {.y = drop}, .time = sunMoveMs, .easing = engine::Easing::inOutQuad});
    }
}

void bgAnimationStart(core::Game& game) {
    auto& layers = game.layers;
    auto& sky = game.sky;
    buildLayers(game);
    reseed(game);
    Edges e = edges(game);

    // The sun follows only half of any shift in the left edge: with an origin of -40 it stands at
    // 135 - 20 = 115.
    layers.sunGroup->x = 135 + game.screen.screenOriginX / 2;
    layers.sunGroup->y = sunY;
    sky.sunFloat = game.rt.own(game.rt.addFrameListenerFor(layers.sunGroup, [&game] { sunFloat(game); }));

    for (int k = 0; k < cloudsAtOnce; ++k) makeCloud(game);
    // The delay is drawn once and used for all three repeats, so with 70 seconds the later clouds
    // come at 70, 140 and 210.
    sky.cloudTimer = game.rt.own(game.rt.afterFor(layers.cloudGroup, draw(game, 60000, 80000), [&game] { makeCloud(game); }, cloudsLater));

    layers.birdGroup->x = e.right + 30;
    sky.birdBaseY = draw(game, e.top + 70, e.bottom - 100);
    layers.birdGroup->y = sky.birdBaseY;
    sky.birdTimer = game.rt.own(game.rt.afterFor(layers.birdGroup, draw(game, 15000, 20000), [&game] { flyBird(game); }, 0));

    // Has to come after buildLayers, which creates the groups being ordered.
    orderBehindEverything(game);
    if (game.screenState.currentState == core::Screen::title) core::callHook(game.hooks.showTitle);
    // The second cloud style waits hidden until the third world asks for it.
    for (const auto& layer : {layers.sunGroup, layers.cloudGroup, layers.birdGroup}) {
        game.rt.tweenTo(layer, {.values = {.alpha = 1}, .time = fadeInMs, .delay = fadeInDelayMs});
    }
}

}  // namespace effects
