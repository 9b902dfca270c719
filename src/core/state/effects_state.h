#pragma once

#include <optional>
#include <vector>

#include "engine/display.h"
#include "engine/events.h"
#include "engine/owned.h"
#include "engine/timers.h"
#include "engine/tweens.h"

namespace core {

// The presenter figure of the title screen and the level introductions; one at a time.
struct Presenter {
    engine::Ref<engine::Group> group;
    engine::Ref<engine::Image> legs, leftArm, rightArm1, rightArm2, torso, head, eyelids, hat;
    engine::Ref<engine::Image> rightArm;  // the right arm in use
    bool waving = true;
    double rightArm2Y = 165.5;
    int frame = 0;
    engine::OwnedFrameListener animateObject;
    engine::OwnedTimer blinkTimer, eyeTimer, tiltTimer;
    engine::OwnedTween rise;
};

// The animated sky behind the menus and the levels.
struct Sky {
    engine::Ref<engine::Image> sun, sunTwo, bird, ufo;
    std::vector<engine::Ref<engine::Image>> cir1;  // both images of every cloud, first then second
    // The sky's never-ending motions (a crossing per cloud image, the bird's flight): ambient, not play.
    std::vector<engine::OwnedTween> cloudMotions;
    engine::OwnedTween birdFlight;
    int sunFrame = 0;
    int birdFrame = 0;
    double birdBaseY = 0;
    engine::OwnedFrameListener sunFloat;
    engine::OwnedFrameListener birdFloat;
    engine::OwnedTimer cloudTimer, birdTimer;
};

}  // namespace core
